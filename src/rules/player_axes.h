#pragma once

#include "rules/board.h"

// Player 2's geometry is player 1's with x and y exchanged. In a player's own axes, `along`
// runs along its goal edges (player 1: x) and `toward` from its low goal edge to its high one
// (player 1: y); this is the lattice point at those coordinates.
constexpr TGridPoint PlayerPoint(bool blue, int32_t along, int32_t toward) {
    return blue ? TGridPoint{toward, along} : TGridPoint{along, toward};
}
