#include "window/answer_tip.h"

#include "window/board/board_picture.h"
#include "window/style.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {

// An answer stays at least this long, and longer ones as long as it takes to read them at a
// slow reader's pace, up to a bound.
constexpr std::chrono::milliseconds ShortestShown{4000};
constexpr std::chrono::milliseconds LongestShown{15000};
constexpr std::chrono::milliseconds ReadingTimePerCharacter{70};

// The tip's gap to the board view's edges, its frame and the space inside the frame.
constexpr int EdgeGap = 4;
constexpr int FrameWidth = 1;
constexpr int Padding = 4;
constexpr int Inset = FrameWidth + Padding;
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Kept clear around a crossing: the square turned by 45 degrees that it owns, with its link or
// preview and the marks on it, and a pixel more.
QRect CrossingArea(TBoardScale scale, TGridPoint crossing) {
    const int reach = scale.Length(ToPixel({1, 0}).x() + 2);
    const QPoint centre = ToView(scale, ToPixel(crossing));
    return {centre - QPoint(reach, reach), centre + QPoint(reach, reach)};
}

// Kept clear around the pointer's pixel, its arrow included: about 24 pixels down and right.
constexpr int PointerReach = 24;
constexpr int PointerBack = 2;
QRect PointerArea(QPoint pixel) {
    return {pixel - QPoint(PointerBack, PointerBack), pixel + QPoint(PointerReach, PointerReach)};
}

// The places tried, in order: the bottom edge, where the eye meets it below the board, then the
// top; each from the left, then from the right.
enum class TCorner { BottomLeft, BottomRight, TopLeft, TopRight };
constexpr std::array Corners{TCorner::BottomLeft, TCorner::BottomRight, TCorner::TopLeft,
                             TCorner::TopRight};
// Narrower boxes, in a half or a third of the width, leave room at the edges' other end.
constexpr std::array Shares{1, 2, 3};

QRect PlaceAt(TCorner corner, QSize box, QRect inside) {
    QRect place(QPoint(), box);
    switch (corner) {
    case TCorner::BottomLeft:
        place.moveBottomLeft(inside.bottomLeft());
        break;
    case TCorner::BottomRight:
        place.moveBottomRight(inside.bottomRight());
        break;
    case TCorner::TopLeft:
        place.moveTopLeft(inside.topLeft());
        break;
    case TCorner::TopRight:
        place.moveTopRight(inside.topRight());
        break;
    }
    return place;
}

qint64 Covered(QRect place, const std::array<QRect, 3>& clear) {
    qint64 covered = 0;
    for (const QRect& area : clear) {
        const QRect common = place.intersected(area);
        covered += qint64{common.width()} * common.height();
    }
    return covered;
}

} // namespace

TAnswerTip::TAnswerTip(QWidget* parent, QRect area) : QWidget(parent), area_(area) {
    setObjectName(QStringLiteral("AnswerTip"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(VerdanaFont(CaptionFontPixels));
    shown_.setSingleShot(true);
    connect(&shown_, &QTimer::timeout, this, [this] {
        Clear();
        emit Expired();
    });
    hide();
}

std::chrono::milliseconds TAnswerTip::ShownTime(const QString& answer) {
    const std::chrono::milliseconds reading = ReadingTimePerCharacter * answer.size();
    return std::clamp(reading, ShortestShown, LongestShown);
}

void TAnswerTip::Show(const QString& answer) {
    answer_ = answer;
    shown_.start(ShownTime(answer));
    Place();
    raise();
    show();
    update();
}

void TAnswerTip::Clear() {
    shown_.stop();
    answer_.clear();
    hide();
}

void TAnswerTip::AvoidCursor(TGridPoint crossing) {
    cursor_ = crossing;
    if (!answer_.isEmpty()) Place();
}

void TAnswerTip::AvoidPointer(std::optional<QPoint> pixel) {
    pointer_ = pixel;
    if (!answer_.isEmpty()) Place();
}

void TAnswerTip::FollowScale(TBoardScale scale) {
    scale_ = scale;
    if (!answer_.isEmpty()) Place();
}

// The box of the answer wrapped to the width, frame included.
QSize TAnswerTip::BoxFor(int width) const {
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, width - 2 * Inset, area_.height()),
                                                  TextFlags, answer_);
    // A pixel to spare, so that the text painted in it wraps as measured.
    return {std::min(text.width() + 2 * Inset + 1, width), text.height() + 2 * Inset};
}

// Where it covers none of what is kept clear; failing that, where it covers least.
void TAnswerTip::Place() {
    const std::array<QRect, 3> clear{
        CrossingArea(scale_, cursor_), pointer_ ? PointerArea(*pointer_) : QRect(),
        pointer_ ? CrossingArea(scale_, scale_.CrossingAt(pointer_->x(), pointer_->y())) : QRect()};
    const QRect inside =
        QRect(QPoint(), area_.size()).adjusted(EdgeGap, EdgeGap, -EdgeGap, -EdgeGap);
    QRect best;
    qint64 leastCovered = -1;
    for (const int share : Shares) {
        QSize box = BoxFor((inside.width() - (share - 1) * EdgeGap) / share);
        box.setHeight(std::min(box.height(), inside.height()));
        for (const TCorner corner : Corners) {
            const QRect place = PlaceAt(corner, box, inside);
            const qint64 covered = Covered(place, clear);
            if (leastCovered < 0 || covered < leastCovered) {
                best = place;
                leastCovered = covered;
            }
            if (covered == 0) break;
        }
        if (leastCovered == 0) break;
    }
    setGeometry(best.translated(area_.topLeft()));
}

void TAnswerTip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ToolTipText), FrameWidth));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawRect(rect().adjusted(0, 0, -FrameWidth, -FrameWidth));
    painter.drawText(rect().adjusted(Inset, Inset, -Inset, -Inset), TextFlags, answer_);
}
