#pragma once

#include "computer/kernel.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

inline const char* KernelName(TKernel kernel) {
    switch (kernel) {
    case TKernel::Portable:
        return "Portable";
    case TKernel::Avx2:
        return "Avx2";
    case TKernel::Avx512:
        return "Avx512";
    }
    return "unknown";
}

// How GoogleTest prints a kernel in its messages.
inline void PrintTo(TKernel kernel, std::ostream* out) {
    *out << KernelName(kernel);
}

// The kernels this processor runs: a test is made only for those, so that none is skipped.
inline auto EveryKernel() {
    std::vector<TKernel> kernels;
    for (const TKernel k : {TKernel::Portable, TKernel::Avx2, TKernel::Avx512})
        if (KernelSupported(k)) kernels.push_back(k);
    return testing::ValuesIn(kernels);
}

inline std::string KernelParamName(const testing::TestParamInfo<TKernel>& param) {
    return KernelName(param.param);
}

inline TKernel KernelOf(TKernel kernel) {
    return kernel;
}
template <class T> TKernel KernelOf(const std::tuple<T, TKernel>& param) {
    return std::get<1>(param);
}

// Tests on one kernel each.
template <class Param> class TKernelTest : public testing::TestWithParam<Param> {
  protected:
    TKernel Kernel() const { return KernelOf(this->GetParam()); }
};
