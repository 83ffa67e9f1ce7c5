#pragma once

#include "computer/lanes.h"

#include <cstdint>

// The ways to relax a field, all giving the same grid: the plain sweeps on integers, and the
// wavefront on lanes in plain C++, AVX2 or AVX-512.
enum class TKernel { Plain, Portable, Avx2, Avx512 };

bool KernelSupported(TKernel kernel);
// The fastest kernel this processor runs, found once.
TKernel FastestKernel();

// A wavefront kernel (not Plain) on one or two fields.
void RelaxLanes(TKernel kernel, const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields,
                int32_t size, int64_t sweeps);
// The kernel's rounded shares d * factor, n a multiple of 16.
void RoundShares(TKernel kernel, const float* d, const float* factor, float* share, int32_t n);
