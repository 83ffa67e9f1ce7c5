#pragma once

#include "rules/board.h"

#include <QImage>
#include <QPoint>

// The pixel of a lattice point: 20 pixels per lattice unit, (0, 0) at the top-left pixel.
constexpr QPoint ToPixel(TGridPoint p) {
    return {20 * p.x, 20 * p.y};
}

// Redraws the whole picture from the board of the given size: white, then the dots of both
// players, then every link.
void DrawBoardPicture(QImage& picture, const TBoardGrid& board, int32_t size);
