#pragma once

#include "rules/board.h"

#include <cstdint>
#include <vector>

struct TEdgesReached {
    bool low = false;
    bool high = false;
};

// The player's goal edges that its links join to the start dots: a flood fill of the tests'
// own, apart from the program's recursive connection test.
TEdgesReached FloodFill(const TBoardGrid& board, int32_t size,
                        const std::vector<TGridPoint>& starts, int32_t player);

// Whether the player's links join its low goal edge to its high one anywhere on the board.
bool JoinsGoalEdges(const TBoardGrid& board, int32_t size, int32_t player);
