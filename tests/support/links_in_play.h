#pragma once

#include "rules/board.h"

#include <cstdint>

// The links placed in play on a board of the given size: its interior crossings that hold a
// link, counted from the board alone.
int32_t LinksInPlay(const TBoardGrid& board, int32_t size);
