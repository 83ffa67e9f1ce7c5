#pragma once

#include "rules/board.h"

// The crossing under the pointer at pixel (X, Y) of the board view: X/40 and Y/40, their sum and
// difference each rounded to a 64-bit significand (nearest, ties to even), then the sum and the
// difference rounded to integers a and b (ties to even), giving (a - b, a + b).
TGridPoint PointerToCrossing(int32_t X, int32_t Y);
