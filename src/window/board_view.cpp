#include "window/board_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The keyboard cursor's mark: the outline of a square 15 pixels across, 2 thick, around the
// crossing and inside the four dots around it, so that it shows on a free crossing and across a
// link alike.
constexpr int MarkReach = 6;

} // namespace

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QImage& TBoardView::Canvas() {
    if (Bitmap.isNull()) {
        Bitmap = QImage(size(), QImage::Format_RGB32);
        Bitmap.fill(Qt::white);
    }
    return Bitmap;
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
    if (KeyCursorPixel == pixel) return;
    KeyCursorPixel = pixel;
    if (hasFocus()) update();
}

void TBoardView::paintEvent(QPaintEvent*) {
    // Without a picture the window's background shows through.
    if (Bitmap.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, Bitmap);
    if (!hasFocus() || !KeyCursorPixel) return;
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const QPoint reach(MarkReach, MarkReach);
    painter.drawRect(QRect(*KeyCursorPixel - reach, *KeyCursorPixel + reach));
}

void TBoardView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseMoved(pos.x(), pos.y());
}

// A double click reaches here too, as a second press.
void TBoardView::mousePressEvent(QMouseEvent* event) {
    emit MousePressed(event->button());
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
    CrossingCells.ViewFocused();
}

void TBoardView::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}
