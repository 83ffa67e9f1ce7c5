#pragma once

#include "rules/board.h"

#include <cstdint>

// A straightforward computer move to measure the fast one against: the relaxation in its
// described order with the quotient formed in long double and rounded by the FPU, then the
// drops and the scan, drawing from the same generator.
void BaselinePotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                       TBoardGrid& potential);
void BaselineDrops(const TBoardGrid& potential, int32_t size, int32_t player, TBoardGrid& drops);
TGridPoint BaselineChooseMove(const TBoardGrid& board, int32_t size, int32_t player,
                              int32_t strength, uint32_t& randomState);
