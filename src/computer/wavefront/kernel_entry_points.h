#pragma once

// What each kernel file defines, compiled for its own instruction set: relax `fields` (1 or 2)
// fields of board size `size` together for `sweeps` sweeps, and round n (a multiple of 16)
// quotients d * factor as the exchanges do. The x86 ones are built only where CMake defines
// TRIVONNES_X86_KERNELS.
#include "computer/wavefront/lane_layout.h"

#include <cstdint>

void RelaxLanesPortable(const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields,
                        int32_t size, int64_t sweeps);
void RoundSharesPortable(const float* d, const float* factor, float* share, int32_t n);
void RelaxLanesAvx2(const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields, int32_t size,
                    int64_t sweeps);
void RoundSharesAvx2(const float* d, const float* factor, float* share, int32_t n);
void RelaxLanesAvx512(const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields, int32_t size,
                      int64_t sweeps);
void RoundSharesAvx512(const float* d, const float* factor, float* share, int32_t n);
