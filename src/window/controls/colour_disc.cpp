/*
 * Paints the disc afresh on each paint event from the widget's current size.
 */
#include "window/controls/colour_disc.h"

#include <QPainter>
#include <algorithm>

TColourDisc::TColourDisc(QColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

void TColourDisc::paintEvent(QPaintEvent*) {
    const int side = std::min(width(), height());
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill_);
    // Half the pen's width falls outside the path, so this inset keeps the outline within the box.
    painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
}
