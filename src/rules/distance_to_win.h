#pragma once

#include "rules/board.h"

#include <cstdint>
#include <optional>

// How far the player is from winning: the fewest free crossings it must still fill with its
// links to join its two goal edges, through its own links and free crossings only. Zero once
// joined; none when the opponent's links and the corners cut every way.
std::optional<int32_t> FreeCrossingsToWin(const TBoardGrid& board, int32_t size, int32_t player);
