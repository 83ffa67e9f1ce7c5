#pragma once

#include "rules/board.h"

// The crossing under the pointer at pixel (X, Y) of the board's own picture: X/40 and Y/40, their
// sum and difference each rounded to a 64-bit significand (nearest, ties to even), then the sum and
// the difference rounded to integers a and b (ties to even), giving (a - b, a + b).
TGridPoint PointerToCrossing(int32_t X, int32_t Y);

// The same for a pointer at (X, Y) of the board drawn halves / 2 times as large, halves from 2
// to 51 and |X|, |Y| at most 2^32: the mapping of the board's point (2X / halves, 2Y / halves)
// taken exactly, its X/40 being the exact X / (20 * halves) before it is rounded. With halves 2,
// the mapping above.
TGridPoint ScaledPointerToCrossing(int64_t X, int64_t Y, int32_t halves);
