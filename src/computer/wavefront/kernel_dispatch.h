#pragma once

#include "computer/kernel.h"
#include "computer/wavefront/lane_layout.h"

#include <cstdint>

// Relaxes `fields` (1 or 2) fields of board size `size` together for `sweeps` sweeps with the
// kernel.
void RelaxLanes(TKernel kernel, const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields,
                int32_t size, int64_t sweeps);
// The kernel's rounded shares d * factor, n a multiple of 16, as its exchanges form them; for
// the tests, which check every quotient an exchange can meet.
void RoundShares(TKernel kernel, const float* d, const float* factor, float* share, int32_t n);
