#include "window/board/board_picture.h"

#include "rules/link_geometry.h"

#include <QPainter>

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

} // namespace

void DrawBoardPicture(QImage& picture, const TBoardGrid& board, int32_t size) {
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), Qt::white);
    // A dot is the 3 by 3 pixels around its point: a disc 3 pixels across, sampled at pixel
    // centres. The raster engine draws a 3-pixel point as 2 by 2.
    const auto drawDot = [&](TGridPoint dot, const QColor& colour) {
        painter.fillRect(QRect(ToPixel(dot) - QPoint(1, 1), QSize(3, 3)), colour);
    };
    for (int32_t i = 0; i <= size; ++i) {
        for (int32_t j = 0; j < size; ++j) {
            drawDot({2 * i, 2 * j + 1}, Blue);
            drawDot({2 * j + 1, 2 * i}, Red);
        }
    }
    QPen pen(Red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Both coordinates even, then both odd: every crossing once.
    const auto drawLink = [&](TGridPoint crossing) {
        const int32_t owner = Cell(board, crossing);
        if (owner <= 0) return;
        const auto [from, to] = LinkEnds(crossing, owner);
        pen.setColor(owner == 1 ? Red : Blue);
        painter.setPen(pen);
        painter.drawLine(ToPixel(from), ToPixel(to));
    };
    for (int32_t i = 0; i <= size; ++i)
        for (int32_t j = 0; j <= size; ++j) drawLink({2 * i, 2 * j});
    for (int32_t i = 0; i < size; ++i)
        for (int32_t j = 0; j < size; ++j) drawLink({2 * i + 1, 2 * j + 1});
}
