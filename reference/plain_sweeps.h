#pragma once

#include "rules/board.h"

#include <cstdint>

// How the plain sweeps round a quotient d / k to the nearest integer, an exact half to the even
// one: on integers, or in long double on the FPU.
enum class TRounding { Integer, LongDouble };

// The potential field relaxed one visit after the other, as ComputePotential gives it: the
// reference that every kernel must match.
void PlainPotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                    TBoardGrid& potential, TRounding rounding);
