#pragma once

#include "rules/board.h"

#include <QColor>
#include <cstdint>

// Player 1 is red, player 2 blue: their links, their discs, their winning chain.
inline QColor PlayerColour(int32_t player) {
    return player == BluePlayer ? QColor(0, 0, 255) : QColor(255, 0, 0);
}
