#include "window/board/pointer_mapping.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct TPointerCase {
    int32_t x, y;
    TGridPoint crossing;
};

TEST(PointerToCrossing, MapsPixelsToCrossings) {
    const TPointerCase cases[] = {
        {23, 43, {1, 3}},     // 64-bit quotients leave (Y - X)/40 just above 0.5
        {100, 120, {6, 6}},   // on a red dot: u = 5.5 rounds up, v = 0.5 down
        {20, 0, {0, 0}},      // u = 0.5 and v = -0.5 both round to 0
        {40, 0, {2, 0}},      //
        {200, 200, {10, 10}}, //
        {200, 100, {10, 6}},  // u = 7.5 up to 8, v = -2.5 to -2
        {100, -30, {5, -1}},  // above the view while a button is held
        {0, 0, {0, 0}},       {-20, -20, {-1, -1}}, {473, 414, {23, 21}},
    };
    for (const auto& [x, y, crossing] : cases)
        EXPECT_EQ(PointerToCrossing(x, y), crossing) << "pixel (" << x << ", " << y << ")";
}

TEST(PointerToCrossing, EachCrossingOwnsItsDiamond) {
    for (int32_t Y = -40; Y <= 440; ++Y) {
        for (int32_t X = -40; X <= 480; ++X) {
            const TGridPoint p = PointerToCrossing(X, Y);
            ASSERT_EQ((p.x + p.y) % 2, 0);
            ASSERT_LE(std::abs(X - 20 * p.x) + std::abs(Y - 20 * p.y), 20) << X << ", " << Y;
        }
    }
}

TEST(PointerToCrossing, ExtremePixelsStayExact) {
    constexpr int32_t most = 2147483647;
    EXPECT_EQ(PointerToCrossing(most, most), (TGridPoint{107374182, 107374182}));
    EXPECT_EQ(PointerToCrossing(-most - 1, 0), (TGridPoint{-107374182, 0}));
}

#if LDBL_MANT_DIG == 64
TEST(PointerToCrossing, AgreesWithExtendedPrecision) {
    for (int32_t Y = -100; Y <= 600; ++Y) {
        for (int32_t X = -100; X <= 600; ++X) {
            // volatile keeps every intermediate in memory, rounded to the 64-bit significand.
            volatile long double qx = static_cast<long double>(X) / 40;
            volatile long double qy = static_cast<long double>(Y) / 40;
            volatile long double u = qx + qy;
            volatile long double v = qy - qx;
            const auto a = static_cast<int32_t>(std::lrint(u));
            const auto b = static_cast<int32_t>(std::lrint(v));
            ASSERT_EQ(PointerToCrossing(X, Y), (TGridPoint{a - b, a + b})) << X << ", " << Y;
        }
    }
}
#endif

} // namespace
