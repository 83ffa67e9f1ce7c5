#pragma once

#include "rules/board.h"

#include <cstdint>
#include <optional>
#include <vector>

// How far the player is from winning: the fewest free crossings it must still fill with its
// links to join its two goal edges, through its own links and free crossings only. Zero once
// joined; none when the opponent's links and the corners cut every way.
std::optional<int32_t> FreeCrossingsToWin(const TBoardGrid& board, int32_t size, int32_t player);

// The free crossings of one such fewest way, in order from the first goal edge (player 1: the
// top, player 2: the left); empty once joined, none when every way is cut.
std::optional<std::vector<TGridPoint>> ShortestWayToWin(const TBoardGrid& board, int32_t size,
                                                        int32_t player);

// The free crossings that join the player's goal edges at once, in rows from the top, each row
// from the left; empty unless the player is one crossing from winning.
std::vector<TGridPoint> WinningCrossings(const TBoardGrid& board, int32_t size, int32_t player);
