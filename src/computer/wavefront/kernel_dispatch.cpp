/*
 * Routes each call to the chosen kernel's own instantiation of the wavefront template. The
 * processor is not checked here, so the caller must pass a kernel that it can run.
 */
#include "computer/wavefront/kernel_dispatch.h"

#include "computer/wavefront/kernel_entry_points.h"

void RelaxLanes(TKernel kernel, const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields,
                int32_t size, int64_t sweeps) {
    switch (kernel) {
#ifdef TRIVONNES_X86_KERNELS
    case TKernel::Avx512:
        RelaxLanesAvx512(factors, lanes, fields, size, sweeps);
        return;
    case TKernel::Avx2:
        RelaxLanesAvx2(factors, lanes, fields, size, sweeps);
        return;
#endif
    // Portable lands here, and so do the x86 kernels in a build without TRIVONNES_X86_KERNELS,
    // where their functions do not exist.
    default:
        RelaxLanesPortable(factors, lanes, fields, size, sweeps);
        return;
    }
}

void RoundShares(TKernel kernel, const float* d, const float* factor, float* share, int32_t n) {
    switch (kernel) {
#ifdef TRIVONNES_X86_KERNELS
    case TKernel::Avx512:
        RoundSharesAvx512(d, factor, share, n);
        return;
    case TKernel::Avx2:
        RoundSharesAvx2(d, factor, share, n);
        return;
#endif
    // Falls back as RelaxLanes does, so both use the same kernel for a given value.
    default:
        RoundSharesPortable(d, factor, share, n);
        return;
    }
}
