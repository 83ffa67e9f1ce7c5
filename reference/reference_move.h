#pragma once

#include "plain_sweeps.h"
#include "rules/board.h"

#include <cstdint>

// The computer's move on fields from the plain sweeps: both fields, their drops and the scan,
// drawing from the same generator. With the quotient in long double, it is the straightforward
// version that the benchmark measures the fast move against.
TGridPoint PlainChooseMove(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                           uint32_t& randomState, TRounding rounding);
