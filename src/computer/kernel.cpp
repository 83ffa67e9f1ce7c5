/*
 * Asks the processor which vector kernels it can run and remembers the fastest in a function-local
 * static.
 */
#include "computer/kernel.h"

#include <initializer_list>

bool KernelSupported(TKernel kernel) {
    switch (kernel) {
    case TKernel::Portable:
        return true;
#ifdef TRIVONNES_X86_KERNELS
    case TKernel::Avx2:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case TKernel::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx2") &&
               __builtin_cpu_supports("fma");
#endif
    // Without TRIVONNES_X86_KERNELS the AVX kernels end here, leaving Portable alone.
    default:
        return false;
    }
}

TKernel FastestKernel() {
    static const TKernel fastest = [] {
        for (const TKernel k : {TKernel::Avx512, TKernel::Avx2})
            if (KernelSupported(k)) return k;
        return TKernel::Portable;
    }();
    return fastest;
}
