#include "window/board/board_view.h"

#include "window/board/board_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The marks' places and sizes are in the board's own pixels, scaled with the board; their areas
// are the view's pixels.

// The keyboard cursor's mark: the outline of a square 15 pixels across, 2 thick, around the
// crossing and inside the four dots around it, so that it shows on a free crossing and across a
// link alike.
constexpr int MarkReach = 6;
constexpr int MarkPen = 2;
// How far the mark's outline reaches beyond its square's corners: half its pen.
int MarkPenOverhang(TBoardScale scale) {
    return scale.Length(MarkPen) / 2;
}
// The outline of the square, pen pixels thick, half of them outside it: with an odd pen the
// middle one on the square's edge, where the raster engine would draw it a pixel off to the
// right and below; with an even one as the raster engine draws it.
void DrawSquareOutline(QPainter& painter, QRect square, int pen) {
    const int out = pen / 2;
    const QRect outer = square.adjusted(-out, -out, out, out);
    const int inside = outer.height() - 2 * pen;
    painter.fillRect(outer.left(), outer.top(), outer.width(), pen, Qt::black);
    painter.fillRect(outer.left(), outer.bottom() - pen + 1, outer.width(), pen, Qt::black);
    painter.fillRect(outer.left(), outer.top() + pen, pen, inside, Qt::black);
    painter.fillRect(outer.right() - pen + 1, outer.top() + pen, pen, inside, Qt::black);
}
// The pixels around a mark's square that its pen covers, and one more.
QMargins MarkMargins(TBoardScale scale) {
    const int margin = MarkPenOverhang(scale) + 1;
    return {margin, margin, margin, margin};
}
// The hint's mark: a ring of radius 9 around the crossing, 2 pixels thick, between the
// crossing's link and the four dots around it; dark green and solid for a winning move, far from
// red and from blue, and dark grey in dashes when no move wins, darker than the green and of no
// hue, so that neither a colour-vision deficiency nor a grey print confuses the two.
constexpr int HintRadius = 9;
constexpr int HintPen = 2;
const QColor HintColour(0, 150, 0);
const QColor NoWinHintColour(96, 96, 96);
QRect Around(QPoint centre, int reach) {
    return {centre - QPoint(reach, reach), centre + QPoint(reach, reach)};
}
// The pixels the ring covers, and one more.
QRect HintArea(TBoardScale scale, QPoint pixel) {
    return Around(ToView(scale, pixel), scale.Length(HintRadius) + scale.Length(HintPen));
}
// The last move's mark: a disc of radius 4 with a 1-pixel rim, on the link's middle.
constexpr int LastMoveRadius = 4;
constexpr int LastMoveRim = 1;
const QColor LastMoveColour(255, 200, 0);
// The losing move's mark: a cross of two diagonals 2 pixels thick, 6 pixels each way from the
// link's middle, over the last move's disc; black, seen on red, blue and gold.
constexpr int LosingReach = 6;
constexpr int LosingPen = 2;
QRect LosingArea(TBoardScale scale, QPoint pixel) {
    return Around(ToView(scale, pixel), scale.Length(LosingReach) + scale.Length(LosingPen));
}
QRect LastMoveArea(TBoardScale scale, QPoint pixel) {
    return Around(ToView(scale, pixel),
                  scale.Length(LastMoveRadius) + scale.Length(LastMoveRim) + 1);
}
// The winning chain's links, 6 pixels wide with round ends.
constexpr int ChainPen = 6;
QRect ChainArea(TBoardScale scale, TBoardView::TLine link) {
    const int reach = (scale.Length(ChainPen) + 1) / 2 + 1;
    return QRect(ToView(scale, link.first), ToView(scale, link.second))
        .normalized()
        .adjusted(-reach, -reach, reach, reach);
}
// The preview is 1 pixel wide.
constexpr int PreviewWidth = 1;

// The preview's pixels: a line along a row or a column, centred on it.
QRect PreviewLine(TBoardScale scale, TBoardView::TLine line) {
    const int reach = scale.Reach(PreviewWidth);
    return QRect(ToView(scale, line.first), ToView(scale, line.second))
        .normalized()
        .adjusted(-reach, -reach, reach, reach);
}

// The line as the pixels it covers: so it lies on the same pixels of the view, at any scale of
// the screen, as on the board's picture shown unscaled.
void DrawPreview(QPainter& painter, TBoardScale scale, TBoardView::TLine line) {
    painter.fillRect(PreviewLine(scale, line), Qt::black);
}

// The preview's pixels, and one more around them.
QRect LineArea(TBoardScale scale, TBoardView::TLine line) {
    return PreviewLine(scale, line).adjusted(-1, -1, 1, 1);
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

void TBoardView::SetScale(TBoardScale scale) {
    if (scale_ == scale) return;
    scale_ = scale;
    Changed(rect());
    emit ScaleChanged(scale_);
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
    growing_.Forget();
    DrawBoardPicture(board_, board, size, scale_);
    ShowPreview(std::nullopt);
    Changed(rect());
    cells_.ShowBoard(board, size);
}

void TBoardView::DrawLink(TGridPoint crossing, int32_t player) {
    ShowBoard();
    ShowGrowth(std::nullopt);
    growing_.KeepUnder(board_, scale_, crossing, player);
    Changed(DrawLinkPicture(board_, crossing, player, scale_));
    ShowPreview(std::nullopt);
    cells_.ShowLink(crossing, player);
}

QImage TBoardView::Picture() const {
    if (!shown_) return {};
    QImage picture = board_;
    if (preview_) {
        QPainter painter(&picture);
        DrawPreview(painter, scale_, *preview_);
    }
    return picture;
}

void TBoardView::ShowPreview(const std::optional<TLine>& preview) {
    if (preview_ == preview) return;
    if (preview_) Changed(LineArea(scale_, *preview_));
    preview_ = preview;
    if (preview_) Changed(LineArea(scale_, *preview_));
}

QRect TBoardView::KeyCursorMark() const {
    if (!keyCursorPixel_) return {};
    QRect square = Around(ToView(scale_, *keyCursorPixel_), scale_.Length(MarkReach));
    // On the top and left edges the crossing is the view's first pixel: the whole mark moves in
    // rather than lose the part that would lie outside.
    const int overhang = MarkPenOverhang(scale_);
    const QRect inside = rect().adjusted(overhang, overhang, -overhang, -overhang);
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
    if (!hasFocus() || !keyboardUsed_) return;
    if (!before.isNull()) Changed(before + MarkMargins(scale_));
    Changed(KeyCursorMark() + MarkMargins(scale_));
}

void TBoardView::ShowHintMark(std::optional<QPoint> pixel, bool winning) {
    if (hintPixel_ == pixel && hintWinning_ == winning) return;
    if (hintPixel_) Changed(HintArea(scale_, *hintPixel_));
    hintPixel_ = pixel;
    hintWinning_ = winning;
    if (hintPixel_) Changed(HintArea(scale_, *hintPixel_));
}

void TBoardView::ShowLastMove(std::optional<QPoint> pixel) {
    if (lastMovePixel_ == pixel) return;
    if (lastMovePixel_) Changed(LastMoveArea(scale_, *lastMovePixel_));
    lastMovePixel_ = pixel;
    if (lastMovePixel_) Changed(LastMoveArea(scale_, *lastMovePixel_));
}

void TBoardView::ShowLosingMark(std::optional<QPoint> pixel, const QString& note) {
    setToolTip(pixel ? note : QString());
    if (losingPixel_ == pixel) return;
    if (losingPixel_) Changed(LosingArea(scale_, *losingPixel_));
    losingPixel_ = pixel;
    if (losingPixel_) Changed(LosingArea(scale_, *losingPixel_));
}

void TBoardView::ShowChain(const std::vector<TLine>& links, QColor colour) {
    if (chain_ == links && chainColour_ == colour) return;
    for (const TLine& link : chain_) Changed(ChainArea(scale_, link));
    chain_ = links;
    chainColour_ = colour;
    for (const TLine& link : chain_) Changed(ChainArea(scale_, link));
}

void TBoardView::ShowGrowth(const std::optional<TGrowth>& growth) {
    Changed(growing_.Show(growth));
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
    growing_.Paint(painter);
    if (preview_) DrawPreview(painter, scale_, *preview_);
    PaintMarks(painter);
}

// The marks over the board's picture and the preview, on the screen only.
void TBoardView::PaintMarks(QPainter& painter) const {
    const auto length = [this](int pixels) { return scale_.Length(pixels); };
    if (!chain_.empty()) {
        painter.setPen(QPen(chainColour_, length(ChainPen), Qt::SolidLine, Qt::RoundCap));
        for (const TLine& link : chain_)
            painter.drawLine(ToView(scale_, link.first), ToView(scale_, link.second));
    }
    if (lastMovePixel_) {
        painter.setPen(QPen(Qt::black, length(LastMoveRim)));
        painter.setBrush(LastMoveColour);
        painter.drawEllipse(ToView(scale_, *lastMovePixel_), length(LastMoveRadius),
                            length(LastMoveRadius));
    }
    if (losingPixel_) {
        painter.setPen(QPen(Qt::black, length(LosingPen)));
        const QPoint centre = ToView(scale_, *losingPixel_);
        const QPoint down(length(LosingReach), length(LosingReach));
        const QPoint up(length(LosingReach), -length(LosingReach));
        painter.drawLine(centre - down, centre + down);
        painter.drawLine(centre - up, centre + up);
    }
    if (hintPixel_) {
        painter.setPen(hintWinning_ ? QPen(HintColour, length(HintPen))
                                    : QPen(NoWinHintColour, length(HintPen), Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ToView(scale_, *hintPixel_), length(HintRadius), length(HintRadius));
    }
    if (!hasFocus() || !keyCursorPixel_ || !keyboardUsed_) return;
    DrawSquareOutline(painter, KeyCursorMark(), length(MarkPen));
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
    SetKeyboardUsed(false);
    emit Pressed(event->position().toPoint());
}

void TBoardView::SetKeyboardUsed(bool used) {
    if (keyboardUsed_ == used) return;
    keyboardUsed_ = used;
    if (keyCursorPixel_ && hasFocus()) Changed(KeyCursorMark() + MarkMargins(scale_));
}

// Every key pressed while the view has the focus comes here first, the commands' keys too.
bool TBoardView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) SetKeyboardUsed(true);
    return QWidget::event(event);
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
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason)
        SetKeyboardUsed(true);
    if (keyCursorPixel_) Changed(KeyCursorMark() + MarkMargins(scale_));
    QWidget::focusInEvent(event);
    cells_.ViewFocused();
}

void TBoardView::focusOutEvent(QFocusEvent* event) {
    if (keyCursorPixel_) Changed(KeyCursorMark() + MarkMargins(scale_));
    QWidget::focusOutEvent(event);
}
