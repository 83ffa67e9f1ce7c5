#include "computer/wavefront/kernel_dispatch.h"
#include "computer/wavefront/lane_packing.h"
#include "kernel_params.h"
#include "rounding.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class Kernels : public TKernelTest<TKernel> {};

// Every difference an exchange can meet, with each factor, rounds as the exact rule: the
// share of a free crossing, of an own link and of an opponent's link.
TEST_P(Kernels, RoundEveryReachableQuotientExactly) {
    for (int32_t n = MinBoardSize; n <= MaxBoardSize; ++n) {
        std::vector<float> d;
        for (int32_t x = -1000 * n; x <= 1000 * n; ++x) d.push_back(static_cast<float>(x));
        while (d.size() % 16 != 0) d.push_back(0.0f);
        const auto count = static_cast<int32_t>(d.size());
        for (const int32_t k : {10 * n, 2, 0}) {
            const float f = k == 2 ? 0.5f : k == 0 ? 0.0f : FreeShare(n);
            const std::vector<float> factor(d.size(), f);
            std::vector<float> share(d.size());
            RoundShares(Kernel(), d.data(), factor.data(), share.data(), count);
            for (size_t i = 0; i < d.size(); ++i) {
                const auto di = static_cast<int32_t>(d[i]);
                const int32_t want = k == 0 ? 0 : RoundQuotient(di, k);
                ASSERT_EQ(share[i], static_cast<float>(want)) << di << "/" << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, Kernels, EveryKernel(), KernelParamName);

TEST(FastestKernel, IsSupported) {
    EXPECT_TRUE(KernelSupported(FastestKernel()));
    EXPECT_TRUE(KernelSupported(TKernel::Portable));
}

} // namespace
