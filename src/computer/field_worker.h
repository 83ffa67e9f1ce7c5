#pragma once

#include "computer/kernel.h"

// Relaxes two fields at once: the second on a worker thread while the caller relaxes the
// first, when the process may use two processors, or both on the caller's thread otherwise.
// Returns when both are done.
void RelaxTwoFields(TKernel kernel, const TLaneFactors* factors, TFieldLanes* lanes, int32_t size,
                    int64_t sweeps);
