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

// The links of a shortest path of the player's links from its low goal edge to its high one,
// in order from the low edge: the fewest links, none of them twice, and no branch off the path.
// A path that touches a goal edge twice is never the shortest, so it takes no border link. Of
// several such paths it takes the one that starts lowest along its edge (player 1: leftmost,
// player 2: topmost) and at each dot goes the first way that keeps it shortest, straight on
// first (player 1: down, left, right, up; player 2: right, up, down, left). None when the
// player's links do not join its goal edges.
std::vector<TGridPoint> ShortestChain(const TBoardGrid& board, int32_t size, int32_t player);
