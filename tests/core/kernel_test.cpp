#include "computer/kernel.h"
#include "computer/lane_fields.h"
#include "computer/rounding.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Every difference an exchange can meet, with each factor, rounds as the exact rule: the
// share of a free crossing, of an own link and of an opponent's link.
TEST(Kernels, RoundEveryReachableQuotientExactly) {
    for (const TKernel kernel : {TKernel::Portable, TKernel::Avx2, TKernel::Avx512}) {
        if (!KernelSupported(kernel)) continue;
        for (int32_t n = MinBoardSize; n <= MaxBoardSize; ++n) {
            std::vector<float> d;
            for (int32_t x = -1000 * n; x <= 1000 * n; ++x) d.push_back(static_cast<float>(x));
            while (d.size() % 16 != 0) d.push_back(0.0f);
            const auto count = static_cast<int32_t>(d.size());
            for (const int32_t k : {10 * n, 2, 0}) {
                const float f = k == 2 ? 0.5f : k == 0 ? 0.0f : FreeShare(n);
                const std::vector<float> factor(d.size(), f);
                std::vector<float> share(d.size());
                RoundShares(kernel, d.data(), factor.data(), share.data(), count);
                for (size_t i = 0; i < d.size(); ++i) {
                    const auto di = static_cast<int32_t>(d[i]);
                    const int32_t want = k == 0 ? 0 : RoundQuotient(di, k);
                    ASSERT_EQ(share[i], static_cast<float>(want))
                        << "kernel " << static_cast<int>(kernel) << ": " << di << "/" << k;
                }
            }
        }
    }
}

TEST(Kernels, FastestIsSupportedAndPlainAlwaysIs) {
    EXPECT_TRUE(KernelSupported(FastestKernel()));
    EXPECT_TRUE(KernelSupported(TKernel::Plain));
    EXPECT_TRUE(KernelSupported(TKernel::Portable));
}

} // namespace
