#include "computer/wavefront/kernel_dispatch.h"

#include "computer/wavefront/kernel_entry_points.h"

void RelaxLanes(TKernel kernel, const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields,
                int32_t size, int64_t sweeps) {
    switch (kernel) {
#ifdef TRIVONNES_X86_KERNELS
    case TKernel::Avx512:
        return RelaxLanesAvx512(factors, lanes, fields, size, sweeps);
    case TKernel::Avx2:
        return RelaxLanesAvx2(factors, lanes, fields, size, sweeps);
#endif
    default:
        return RelaxLanesPortable(factors, lanes, fields, size, sweeps);
    }
}

void RoundShares(TKernel kernel, const float* d, const float* factor, float* share, int32_t n) {
    switch (kernel) {
#ifdef TRIVONNES_X86_KERNELS
    case TKernel::Avx512:
        return RoundSharesAvx512(d, factor, share, n);
    case TKernel::Avx2:
        return RoundSharesAvx2(d, factor, share, n);
#endif
    default:
        return RoundSharesPortable(d, factor, share, n);
    }
}
