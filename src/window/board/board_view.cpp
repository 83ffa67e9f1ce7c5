#include "window/board/board_view.h"

#include "window/board/board_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The keyboard cursor's mark: the outline of a square 15 pixels across, 2 thick, around the
// crossing and inside the four dots around it, so that it shows on a free crossing and across a
// link alike.
constexpr int MarkReach = 6;
// How far the mark's outline reaches beyond its square's corners: half its pen.
constexpr int MarkPenOverhang = 1;
// The pixels around a mark's square that its pen covers, and one more.
constexpr QMargins MarkMargins(MarkPenOverhang + 1, MarkPenOverhang + 1, MarkPenOverhang + 1,
                               MarkPenOverhang + 1);
// The hint's mark: a ring of radius 9 around the crossing, 2 pixels thick, between the
// crossing's link and the four dots around it; dark green and solid for a winning move, far from
// red and from blue, and dark grey in dashes when no move wins, darker than the green and of no
// hue, so that neither a colour-vision deficiency nor a grey print confuses the two.
constexpr int HintRadius = 9;
constexpr int HintPen = 2;
const QColor HintColour(0, 150, 0);
const QColor NoWinHintColour(96, 96, 96);
// The pixels the ring covers, and one more.
QRect HintArea(QPoint centre) {
    const int reach = HintRadius + HintPen;
    return {centre - QPoint(reach, reach), centre + QPoint(reach, reach)};
}
// The last move's mark: a disc of radius 4 with a 1-pixel rim, on the link's middle.
constexpr int LastMoveRadius = 4;
const QColor LastMoveColour(255, 200, 0);
// The losing move's mark: a cross of two diagonals 2 pixels thick, 6 pixels each way from the
// link's middle, over the last move's disc; black, seen on red, blue and gold.
constexpr int LosingReach = 6;
constexpr int LosingPen = 2;
QRect LosingArea(QPoint centre) {
    const int reach = LosingReach + LosingPen;
    return {centre - QPoint(reach, reach), centre + QPoint(reach, reach)};
}
QRect LastMoveArea(QPoint centre) {
    const int reach = LastMoveRadius + 2;
    return {centre - QPoint(reach, reach), centre + QPoint(reach, reach)};
}
// The winning chain's links, 6 pixels wide with round ends.
constexpr int ChainPen = 6;
QRect ChainArea(TBoardView::TLine link) {
    const int reach = ChainPen / 2 + 1;
    return QRect(link.first, link.second).normalized().adjusted(-reach, -reach, reach, reach);
}
// The preview's pen is 1 pixel wide; a pixel more on each side covers its ends.
constexpr int PreviewReach = 1;

// A line one pixel wide along a row or a column, as the pixels it covers: so it lies on the same
// pixels of the view, at any scale, as on the board's picture shown unscaled.
void DrawPreview(QPainter& painter, TBoardView::TLine line) {
    painter.fillRect(QRect(line.first, line.second).normalized(), Qt::black);
}

QRect LineArea(TBoardView::TLine line) {
    return QRect(line.first, line.second)
        .normalized()
        .adjusted(-PreviewReach, -PreviewReach, PreviewReach, PreviewReach);
}

} // namespace

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// A hidden view is painted whole once it is shown.
void TBoardView::Changed(QRect pixels) {
    if (!shown_ || !isVisible()) return;
    changed_ += pixels;
    update(pixels);
}

void TBoardView::CreatePicture() {
    board_ = QImage(size(), QImage::Format_RGB32);
    board_.fill(Qt::white);
}

void TBoardView::ShowBoard() {
    if (shown_) return;
    shown_ = true;
    // The picture covers the whole view: nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Changed(rect());
}

void TBoardView::DrawBoard(const TBoardGrid& board, int32_t size) {
    ShowBoard();
    DrawBoardPicture(board_, board, size);
    ShowPreview(std::nullopt);
    Changed(rect());
    cells_.CrossingsChanged();
}

void TBoardView::DrawLink(TGridPoint crossing, int32_t player) {
    ShowBoard();
    Changed(DrawLinkPicture(board_, crossing, player));
    ShowPreview(std::nullopt);
    cells_.CrossingsChanged();
}

QImage TBoardView::Picture() const {
    if (!shown_) return {};
    QImage picture = board_;
    if (preview_) {
        QPainter painter(&picture);
        DrawPreview(painter, *preview_);
    }
    return picture;
}

void TBoardView::ShowPreview(const std::optional<TLine>& preview) {
    if (preview_ == preview) return;
    if (preview_) Changed(LineArea(*preview_));
    preview_ = preview;
    if (preview_) Changed(LineArea(*preview_));
}

QRect TBoardView::KeyCursorMark() const {
    if (!keyCursorPixel_) return {};
    const QPoint reach(MarkReach, MarkReach);
    QRect square(*keyCursorPixel_ - reach, *keyCursorPixel_ + reach);
    // On the top and left edges the crossing is the view's first pixel: the whole mark moves in
    // rather than lose the part that would lie outside.
    const QRect inside =
        rect().adjusted(MarkPenOverhang, MarkPenOverhang, -MarkPenOverhang, -MarkPenOverhang);
    square.moveLeft(std::max(square.left(), inside.left()));
    square.moveTop(std::max(square.top(), inside.top()));
    square.moveRight(std::min(square.right(), inside.right()));
    square.moveBottom(std::min(square.bottom(), inside.bottom()));
    return square;
}

void TBoardView::ShowKeyCursor(QPoint pixel) {
    if (keyCursorPixel_ == pixel) return;
    const QRect before = KeyCursorMark();
    keyCursorPixel_ = pixel;
    if (!hasFocus()) return;
    if (!before.isNull()) Changed(before + MarkMargins);
    Changed(KeyCursorMark() + MarkMargins);
}

void TBoardView::ShowHintMark(std::optional<QPoint> pixel, bool winning) {
    if (hintPixel_ == pixel && hintWinning_ == winning) return;
    if (hintPixel_) Changed(HintArea(*hintPixel_));
    hintPixel_ = pixel;
    hintWinning_ = winning;
    if (hintPixel_) Changed(HintArea(*hintPixel_));
}

void TBoardView::ShowLastMove(std::optional<QPoint> pixel) {
    if (lastMovePixel_ == pixel) return;
    if (lastMovePixel_) Changed(LastMoveArea(*lastMovePixel_));
    lastMovePixel_ = pixel;
    if (lastMovePixel_) Changed(LastMoveArea(*lastMovePixel_));
}

void TBoardView::ShowLosingMark(std::optional<QPoint> pixel, const QString& note) {
    setToolTip(pixel ? note : QString());
    if (losingPixel_ == pixel) return;
    if (losingPixel_) Changed(LosingArea(*losingPixel_));
    losingPixel_ = pixel;
    if (losingPixel_) Changed(LosingArea(*losingPixel_));
}

void TBoardView::ShowChain(const std::vector<TLine>& links, QColor colour) {
    if (chain_ == links && chainColour_ == colour) return;
    for (const TLine& link : chain_) Changed(ChainArea(link));
    chain_ = links;
    chainColour_ = colour;
    for (const TLine& link : chain_) Changed(ChainArea(link));
}

void TBoardView::RepaintChanged() {
    if (!changed_.isEmpty()) repaint(changed_);
}

void TBoardView::paintEvent(QPaintEvent* event) {
    changed_ -= event->region();
    // Without a picture the window's background shows through.
    if (!shown_) return;
    QPainter painter(this);
    for (const QRect& area : event->region()) painter.drawImage(area, board_, area);
    if (preview_) DrawPreview(painter, *preview_);
    PaintMarks(painter);
}

// The marks over the board's picture and the preview, on the screen only.
void TBoardView::PaintMarks(QPainter& painter) const {
    if (!chain_.empty()) {
        painter.setPen(QPen(chainColour_, ChainPen, Qt::SolidLine, Qt::RoundCap));
        for (const TLine& link : chain_) painter.drawLine(link.first, link.second);
    }
    if (lastMovePixel_) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(LastMoveColour);
        painter.drawEllipse(*lastMovePixel_, LastMoveRadius, LastMoveRadius);
    }
    if (losingPixel_) {
        painter.setPen(QPen(Qt::black, LosingPen));
        const QPoint down(LosingReach, LosingReach);
        const QPoint up(LosingReach, -LosingReach);
        painter.drawLine(*losingPixel_ - down, *losingPixel_ + down);
        painter.drawLine(*losingPixel_ - up, *losingPixel_ + up);
    }
    if (hintPixel_) {
        painter.setPen(hintWinning_ ? QPen(HintColour, HintPen)
                                    : QPen(NoWinHintColour, HintPen, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*hintPixel_, HintRadius, HintRadius);
    }
    if (!hasFocus() || !keyCursorPixel_) return;
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(KeyCursorMark());
}

void TBoardView::mouseMoveEvent(QMouseEvent* event) {
    emit PointerMoved(event->position().toPoint());
}

void TBoardView::leaveEvent(QEvent* event) {
    emit PointerLeft();
    QWidget::leaveEvent(event);
}

// A double click reaches here too, as a second press.
void TBoardView::mousePressEvent(QMouseEvent* event) {
    emit Pressed(event->position().toPoint());
}

void TBoardView::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
        Qt::NoModifier;
    if (const std::optional<TBoardKey> key = BoardKeyOf(event->key()); key && plain) {
        emit KeyPressed(*key);
        return;
    }
    QWidget::keyPressEvent(event);
}

QVariant TBoardView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle && keyCursorPixel_) return KeyCursorMark();
    return QWidget::inputMethodQuery(query);
}

// The mark comes and goes with the focus.
void TBoardView::focusInEvent(QFocusEvent* event) {
    if (keyCursorPixel_) Changed(KeyCursorMark() + MarkMargins);
    QWidget::focusInEvent(event);
    cells_.ViewFocused();
}

void TBoardView::focusOutEvent(QFocusEvent* event) {
    if (keyCursorPixel_) Changed(KeyCursorMark() + MarkMargins);
    QWidget::focusOutEvent(event);
}
