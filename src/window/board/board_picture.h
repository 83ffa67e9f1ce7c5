#pragma once

#include "rules/board.h"

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <utility>

// The pixel of a lattice point: 20 pixels per lattice unit, (0, 0) at the top-left pixel.
constexpr QPoint ToPixel(TGridPoint p) {
    return {20 * p.x, 20 * p.y};
}

// Redraws the whole picture from the board of the given size: white, then the dots of both
// players, then every link.
void DrawBoardPicture(QImage& picture, const TBoardGrid& board, int32_t size);

// Draws the player's link on the crossing into a picture of the board without it, which then is
// the picture DrawBoardPicture draws of the board with it: links of the two players never share
// a pixel, and a link covers the dots at its ends, of its own colour. Returns the pixels it may
// have changed.
QRect DrawLinkPicture(QImage& picture, TGridPoint crossing, int32_t player);

// A link as DrawLinkPicture draws it: the line between its two dots in pixels, the pen, and the
// pixels it covers, round ends included.
std::pair<QPoint, QPoint> LinkLine(TGridPoint crossing, int32_t player);
QPen PlayerLinkPen(int32_t player);
QRect LinkArea(TGridPoint crossing, int32_t player);
