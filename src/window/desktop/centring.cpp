#include "window/desktop/centring.h"

#include "window/desktop/frame_extents.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The window's geometry that puts its frame in the middle of the screen.
QRect CentredGeometry(const QWidget& window, QMargins frame) {
    QRect outer(QPoint(), window.size().grownBy(frame));
    outer.moveCenter(window.screen()->availableGeometry().center());
    return {outer.topLeft() + QPoint(frame.left(), frame.top()), window.size()};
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
            window_.setGeometry(CentredGeometry(window_, FrameExtents(*native)));
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
};

} // namespace

void CentreOnScreen(QWidget& window) {
    // A geometry rather than a position: the position given is the window's own, not its
    // frame's, so the window manager is asked to keep it where it is put (static gravity).
    window.setGeometry(CentredGeometry(window, {}));
    new TCentring(window);
}

#include "centring.moc"
