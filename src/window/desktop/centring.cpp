#include "window/desktop/centring.h"

#include "window/desktop/frame_extents.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A frame that the window manager could really put around a window on the area: margins that
// are numbers, none negative, together smaller than the area along each axis. Any other is a
// window manager's mistake or lie, and the window is placed as if it had no frame.
bool Plausible(const QMarginsF& frame, QRect available) {
    const std::array margins{frame.left(), frame.top(), frame.right(), frame.bottom()};
    return std::ranges::all_of(margins, [](qreal m) { return std::isfinite(m) && m >= 0; }) &&
           frame.left() + frame.right() < available.width() &&
           frame.top() + frame.bottom() < available.height();
}

// The window's start along one axis: its frame centred on the area, but never starting before
// the area, rounded up where the margin before the window is not a whole pixel.
int WindowStart(int length, qreal before, qreal after, int areaStart, int areaLength) {
    const qreal centred = areaStart + (areaLength - (before + length + after)) / 2 + before;
    return std::max(qRound(centred), int(std::ceil(areaStart + before)));
}

QRect PlacedGeometry(const QWidget& window, const QMarginsF& frame) {
    return {WindowPosition(window.size(), frame, window.screen()->availableGeometry()),
            window.size()};
}

// Watches the widget's first show for its native window, and the native window's first show,
// which comes after the widget has taken its final size and before the window is mapped.
class TCentring : public QObject {
    Q_OBJECT

  public:
    explicit TCentring(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        QWindow* native = window_.windowHandle();
        if (watched == &window_ && native) {
            window_.removeEventFilter(this);
            native->installEventFilter(this);
        } else if (watched == native) {
            native->removeEventFilter(this);
            window_.setGeometry(PlacedGeometry(window_, FrameExtents(*native)));
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
};

} // namespace

QPoint WindowPosition(QSize window, const QMarginsF& givenFrame, QRect available) {
    const QMarginsF frame = Plausible(givenFrame, available) ? givenFrame : QMarginsF();
    return {WindowStart(window.width(), frame.left(), frame.right(), available.left(),
                        available.width()),
            WindowStart(window.height(), frame.top(), frame.bottom(), available.top(),
                        available.height())};
}

void CentreOnScreen(QWidget& window) {
    // A geometry rather than a position: the position given is the window's own, not its
    // frame's, so the window manager is asked to keep it where it is put (static gravity).
    window.setGeometry(PlacedGeometry(window, {}));
    new TCentring(window);
}

#include "centring.moc"
