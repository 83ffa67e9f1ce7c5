#pragma once

#include "rules/board.h"

#include <vector>

// Working state of one connection test, shared by every level of the walk.
struct TWalkState {
    int32_t player = 0;
    bool lowEdgeReached = false;
    bool highEdgeReached = false;
    TBoardGrid visited{};
};

// Enters the dot and, through the player's links, every dot joined to it.
void WalkLinks(const TBoardGrid& board, int32_t size, TGridPoint dot, TWalkState& state);

// Whether the dots that the player's links join to start include a dot on each of the
// player's goal edges (player 1: rows 0 and 2N; player 2: columns 0 and 2N).
bool HasConnected(const TBoardGrid& board, int32_t size, TGridPoint start, int32_t player);

// The crossings of the player's links inside the border that the walk from start goes along
// without following the border's own links: the chain through start, row by row. (Along the
// border, every link that touches a goal edge would join it.)
std::vector<TGridPoint> ChainLinks(const TBoardGrid& board, int32_t size, TGridPoint start,
                                   int32_t player);
