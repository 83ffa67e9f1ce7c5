#pragma once

#include "computer/kernel.h"
#include "rules/board.h"

#include <cstdint>

// The crossing that the computer plays for the player: the free crossing with the best
// combined drop of both players, ties settled by draws from the generator. (-1, -1) when no
// crossing is free. Every kernel makes the same choice.
TGridPoint ChooseMove(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                      uint32_t& randomState, TKernel kernel = FastestKernel());

// The drops that the choice scans (ChooseFromDrops): the mover's and its opponent's, from both
// fields relaxed together.
struct TMoveDrops {
    TBoardGrid mover;
    TBoardGrid opponent;
};
TMoveDrops MoveDrops(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                     TKernel kernel = FastestKernel());
