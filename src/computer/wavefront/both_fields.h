#pragma once

#include "computer/kernel.h"
#include "rules/board.h"

// The fields of the player (1 or 2) and of the opponent on one position, as ComputePotential
// gives them: on two threads when a second processor is there, else together in one pass.
void RelaxBothFields(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                     TBoardGrid& mover, TBoardGrid& opponent, TKernel kernel);
