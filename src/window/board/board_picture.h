#pragma once

#include "rules/board.h"
#include "window/board/board_scale.h"

#include <QImage>
#include <QPoint>
#include <QRect>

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
