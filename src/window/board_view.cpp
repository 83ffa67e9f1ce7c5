#include "window/board_view.h"

#include <QMouseEvent>
#include <QPainter>

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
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

void TBoardView::paintEvent(QPaintEvent*) {
    // Without a picture the window's background shows through.
    if (Bitmap.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, Bitmap);
}

void TBoardView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseMoved(pos.x(), pos.y());
}

// A double click reaches here too, as a second press.
void TBoardView::mousePressEvent(QMouseEvent* event) {
    emit MousePressed(event->button());
}
