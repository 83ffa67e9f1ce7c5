#include "window/board/board_picture.h"

#include "rules/link_geometry.h"
#include "window/board/player_colour.h"

#include <QPainter>

namespace {

const QColor Red = PlayerColour(RedPlayer);
const QColor Blue = PlayerColour(BluePlayer);
// A link's pen is 3 pixels wide with round ends: it reaches this far past its line's ends and
// sides.
constexpr int LinkReach = 2;

// A link in the player's colour, 3 pixels wide, between the two dots it joins.
QRect DrawLink(QPainter& painter, QPen& pen, TGridPoint crossing, int32_t player) {
    const auto [from, to] = LinkEnds(crossing, player);
    pen.setColor(player == RedPlayer ? Red : Blue);
    painter.setPen(pen);
    painter.drawLine(ToPixel(from), ToPixel(to));
    return QRect(ToPixel(from), ToPixel(to))
        .normalized()
        .adjusted(-LinkReach, -LinkReach, LinkReach, LinkReach);
}

QPen LinkPen() {
    return {Red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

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
    QPen pen = LinkPen();
    // Both coordinates even, then both odd: every crossing once.
    const auto drawLink = [&](TGridPoint crossing) {
        const int32_t owner = Cell(board, crossing);
        if (owner > 0) DrawLink(painter, pen, crossing, owner);
    };
    for (int32_t i = 0; i <= size; ++i)
        for (int32_t j = 0; j <= size; ++j) drawLink({2 * i, 2 * j});
    for (int32_t i = 0; i < size; ++i)
        for (int32_t j = 0; j < size; ++j) drawLink({2 * i + 1, 2 * j + 1});
}

QRect DrawLinkPicture(QImage& picture, TGridPoint crossing, int32_t player) {
    QPainter painter(&picture);
    QPen pen = LinkPen();
    return DrawLink(painter, pen, crossing, player);
}
