#include "window/board/board_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The keyboard cursor's mark: the outline of a square 15 pixels across, 2 thick, around the
// crossing and inside the four dots around it, so that it shows on a free crossing and across a
// link alike.
constexpr int MarkReach = 6;
// How far the mark's outline reaches beyond its square's corners: half its pen.
constexpr int MarkPenOverhang = 1;

} // namespace

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QImage& TBoardView::Canvas() {
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void TBoardView::Copy(const QImage& image) {
    QPainter painter(&Canvas());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(image.rect(), image, image.rect());
    update();
}

void TBoardView::DrawLine(QPoint from, QPoint to) {
    QPainter painter(&Canvas());
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawLine(from, to);
    update();
}

void TBoardView::ShowKeyCursor(QPoint pixel) {
    if (keyCursorPixel_ == pixel) return;
    keyCursorPixel_ = pixel;
    if (hasFocus()) update();
}

void TBoardView::paintEvent(QPaintEvent*) {
    // Without a picture the window's background shows through.
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    if (!hasFocus() || !keyCursorPixel_) return;
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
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
    painter.drawRect(square);
}

void TBoardView::mouseMoveEvent(QMouseEvent* event) {
    emit PointerMoved(event->position().toPoint());
}

// A double click reaches here too, as a second press.
void TBoardView::mousePressEvent(QMouseEvent* event) {
    emit Pressed(event->button());
}

void TBoardView::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
        Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain) {
            emit KeyPressed(event->key());
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// The mark comes and goes with the focus.
void TBoardView::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
    cells_.ViewFocused();
}

void TBoardView::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}
