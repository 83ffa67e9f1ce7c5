#pragma once

#include "rules/board.h"
#include "window/board/board_scale.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <utility>

// The pixel of a lattice point: 20 pixels per lattice unit, (0, 0) at the top-left pixel.
constexpr QPoint ToPixel(TGridPoint p) {
    return {20 * p.x, 20 * p.y};
}

// The view's pixel of one of the board's own, on the board drawn at the scale.
inline QPoint ToView(TBoardScale scale, QPoint pixel) {
    return {scale.ViewX(pixel.x()), scale.ViewY(pixel.y())};
}

// Redraws the whole picture from the board of the given size, at the scale: white, then the
// dots of both players, then every link.
void DrawBoardPicture(QImage& picture, const TBoardGrid& board, int32_t size,
                      TBoardScale scale = {});

// Draws the player's link on the crossing into a picture of the board without it, at the same
// scale, which then is the picture DrawBoardPicture draws of the board with it: links of the two
// players never share a pixel, and a link covers the dots at its ends, of its own colour.
// Returns the pixels it may have changed.
QRect DrawLinkPicture(QImage& picture, TGridPoint crossing, int32_t player, TBoardScale scale = {});

// A link as DrawLinkPicture draws it at the scale: the line between its two dots in the view's
// pixels, and the pixels that drawing it may change.
std::pair<QPoint, QPoint> LinkLine(TGridPoint crossing, int32_t player, TBoardScale scale = {});
QRect LinkArea(TGridPoint crossing, int32_t player, TBoardScale scale = {});
// The middle share of the link's line, from 0 (nothing) to 1 (from dot to dot), as wide as the
// link and of its colour: the link as it grows from its crossing towards its dots.
void DrawLinkPart(QPainter& painter, TGridPoint crossing, int32_t player, double share,
                  TBoardScale scale = {});
