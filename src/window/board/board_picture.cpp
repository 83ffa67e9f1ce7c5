#include "window/board/board_picture.h"

#include "rules/link_geometry.h"
#include "window/board/player_colour.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace {

const QColor Red = PlayerColour(RedPlayer);
const QColor Blue = PlayerColour(BluePlayer);
// Dots and links are 3 of the board's pixels across.
constexpr int32_t DotWidth = 3;

// A dot, or a link's end: the pixels whose centres lie within reach + 1/2 of the middle one's, a
// disc 2 * reach + 1 pixels across; of reach 1, the 3 by 3 pixels around it. Drawn pixel by
// pixel rather than by the raster engine's pens, which draw wide points and round ends off
// their middle, so that at every scale each dot and each line is centred on its pixel.
void FillDisc(QPainter& painter, QPoint centre, int32_t reach, const QColor& colour) {
    for (int32_t dy = -reach; dy <= reach; ++dy) {
        int32_t dx = reach;
        while (dx * dx + dy * dy > reach * reach + reach) --dx;
        painter.fillRect(centre.x() - dx, centre.y() + dy, 2 * dx + 1, 1, colour);
    }
}

// A link in the player's colour between the two dots it joins, along a row or a column: as wide
// as a dot, with round ends on the dots.
QRect DrawLink(QPainter& painter, TBoardScale scale, TGridPoint crossing, int32_t player) {
    const auto [from, to] = LinkLine(crossing, player, scale);
    const QColor& colour = player == RedPlayer ? Red : Blue;
    const int32_t reach = scale.Reach(DotWidth);
    const QRect line = QRect(from, to).normalized();
    const bool across = from.y() == to.y();
    painter.fillRect(
        across ? line.adjusted(0, -reach, 0, reach) : line.adjusted(-reach, 0, reach, 0), colour);
    FillDisc(painter, from, reach, colour);
    FillDisc(painter, to, reach, colour);
    return LinkArea(crossing, player, scale);
}

} // namespace

void DrawBoardPicture(QImage& picture, const TBoardGrid& board, int32_t size, TBoardScale scale) {
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), Qt::white);
    const int32_t reach = scale.Reach(DotWidth);
    const auto drawDot = [&](TGridPoint dot, const QColor& colour) {
        FillDisc(painter, ToView(scale, ToPixel(dot)), reach, colour);
    };
    for (int32_t i = 0; i <= size; ++i) {
        for (int32_t j = 0; j < size; ++j) {
            drawDot({2 * i, 2 * j + 1}, Blue);
            drawDot({2 * j + 1, 2 * i}, Red);
        }
    }
    // Both coordinates even, then both odd: every crossing once.
    const auto drawLink = [&](TGridPoint crossing) {
        const int32_t owner = Cell(board, crossing);
        if (owner > 0) DrawLink(painter, scale, crossing, owner);
    };
    for (int32_t i = 0; i <= size; ++i)
        for (int32_t j = 0; j <= size; ++j) drawLink({2 * i, 2 * j});
    for (int32_t i = 0; i < size; ++i)
        for (int32_t j = 0; j < size; ++j) drawLink({2 * i + 1, 2 * j + 1});
}

QRect DrawLinkPicture(QImage& picture, TGridPoint crossing, int32_t player, TBoardScale scale) {
    QPainter painter(&picture);
    return DrawLink(painter, scale, crossing, player);
}

std::pair<QPoint, QPoint> LinkLine(TGridPoint crossing, int32_t player, TBoardScale scale) {
    const auto [from, to] = LinkEnds(crossing, player);
    return {ToView(scale, ToPixel(from)), ToView(scale, ToPixel(to))};
}

QRect LinkArea(TGridPoint crossing, int32_t player, TBoardScale scale) {
    const auto [from, to] = LinkLine(crossing, player, scale);
    const int32_t reach = scale.Reach(DotWidth);
    return QRect(from, to).normalized().adjusted(-reach - 1, -reach - 1, reach + 1, reach + 1);
}

void DrawLinkPart(QPainter& painter, TGridPoint crossing, int32_t player, double share,
                  TBoardScale scale) {
    const auto [from, to] = LinkLine(crossing, player, scale);
    const int32_t reach = scale.Reach(DotWidth);
    const bool across = from.y() == to.y();
    const int32_t length = across ? to.x() - from.x() : to.y() - from.y();
    const auto grown = static_cast<int32_t>(std::lround(std::abs(length) * share / 2));
    const QPoint middle = (from + to) / 2;
    const QRect part = across ? QRect(QPoint(middle.x() - grown, middle.y() - reach),
                                      QPoint(middle.x() + grown, middle.y() + reach))
                              : QRect(QPoint(middle.x() - reach, middle.y() - grown),
                                      QPoint(middle.x() + reach, middle.y() + grown));
    painter.fillRect(part, player == RedPlayer ? Red : Blue);
}
