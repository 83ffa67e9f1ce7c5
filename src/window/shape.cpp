/*
 * Paints a centred circle afresh at each paint event, sized from the widget's current width and
 * height. In a 25 by 17 widget the side is 17 and the box starts at x = 4.
 */
#include "window/shape.h"

#include <QPainter>
#include <algorithm>

TShape::TShape(QColor fill, QWidget* parent) : QWidget(parent), Fill(fill) {}

void TShape::paintEvent(QPaintEvent*) {
    const int side = std::min(width(), height());
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Fill);
    // The one-pixel pen straddles the path, so insetting by half a pixel keeps the outline inside
    // the box.
    painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
}
