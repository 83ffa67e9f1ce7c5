#pragma once

#include "rules/board.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The fewest of the player's links that join its low goal edge to its high one: a
// breadth-first search of the tests' own over the links, out of the low edge, apart from the
// program's search. None when its links do not join them.
std::optional<int32_t> FewestLinksToJoin(const TBoardGrid& board, int32_t size, int32_t player);

// What is wrong with the chain as the player's winning chain, or nothing: it must be a path of
// the player's links inside the border, from a dot of its low goal edge to one of its high
// edge, each link taking up where the one before it ends, no dot twice, and no path of fewer
// links on the board.
std::string ChainFault(const TBoardGrid& board, int32_t size, int32_t player,
                       const std::vector<TGridPoint>& chain);
