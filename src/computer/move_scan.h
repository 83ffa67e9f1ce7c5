#pragma once

#include "rules/board.h"

#include <cstdint>

// The scan of a move: the free crossing with the best score from both players' drops, ties
// settled by draws from the generator; (-1, -1) when no crossing is free.
TGridPoint ChooseFromDrops(const TBoardGrid& board, int32_t size, int32_t player,
                           const TBoardGrid& moverDrops, const TBoardGrid& opponentDrops,
                           uint32_t& randomState);
