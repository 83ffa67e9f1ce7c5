#include "window/board/board_scale.h"
#include "window/board/pointer_mapping.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct TFitCase {
    int32_t size, width, height;
    TBoardScale scale;
};

// The board view is 474 by 415 pixels; what is drawn reaches 3 of the board's pixels beyond its
// outer lines, so a board of size N needs (40 N + 6) * scale pixels each way.
TEST(FittingScale, LargestWholeOrHalfThatFitsCentred) {
    const TFitCase cases[] = {
        {3, 474, 415, {6, 57, 27}},        // 126 * 3 = 378; 3.5 would need 441
        {4, 474, 415, {5, 37, 7}},         // 166 * 2.5 = 415 exactly
        {5, 474, 415, {4, 37, 7}},         // 206 * 2 = 412
        {6, 474, 415, {3, 57, 27}},        // 246 * 1.5 = 369
        {7, 474, 415, {2, 97, 67}},        // 286 * 1.5 = 429 does not fit
        {9, 474, 415, {2, 57, 27}},        //
        {10, 474, 415, {2, 37, 7}},        // one for one, centred
        {10, 405, 405, {}},                // 406 does not fit: as it is, from the corner
        {3, 200, 1000, {3, 10, 410}},      // the narrower side decides
        {3, 5000, 5000, {16, 2020, 2020}}, // at most 8 times
    };
    for (const auto& [size, width, height, scale] : cases) {
        const TBoardScale fitted = FittingScale(size, width, height);
        EXPECT_EQ(fitted, scale) << "size " << size << " in " << width << " x " << height
                                 << ": halves " << fitted.halves << ", (" << fitted.left << ", "
                                 << fitted.top << ")";
    }
}

TEST(BoardScale, LatticePointsLandOnWholePixels) {
    const TBoardScale scale{3, 57, 27};
    EXPECT_EQ(scale.ViewX(0), 57);
    EXPECT_EQ(scale.ViewX(20), 87);
    EXPECT_EQ(scale.ViewY(-20), -3);
    EXPECT_EQ(scale.ViewY(120), 207);
    // Widths stay odd, so that each line has a middle pixel.
    EXPECT_EQ(TBoardScale{}.Reach(3), 1);
    EXPECT_EQ(scale.Reach(3), 2);
    EXPECT_EQ((TBoardScale{5, 0, 0}.Reach(3)), 3);
    EXPECT_EQ((TBoardScale{6, 0, 0}.Reach(1)), 1);
    EXPECT_EQ(scale.Length(9), 14);
}

// Through any scale and offset, each crossing takes the view's pixels of its diamond drawn at
// that scale, |X - 20 x| + |Y - 20 y| <= 20 in the board's pixels, and its middle.
TEST(BoardScale, EachCrossingOwnsItsScaledDiamond) {
    for (const TBoardScale scale : {TBoardScale{}, TBoardScale{3, 57, 27}, TBoardScale{4, 37, 7},
                                    TBoardScale{5, -11, 13}, TBoardScale{6, 57, 27}}) {
        const int32_t h = scale.halves;
        for (int32_t Y = -60; Y <= 480; ++Y) {
            for (int32_t X = -60; X <= 540; ++X) {
                const TGridPoint p = scale.CrossingAt(X, Y);
                ASSERT_EQ((p.x + p.y) % 2, 0);
                ASSERT_LE(std::abs(2 * (X - scale.left) - 20 * h * p.x) +
                              std::abs(2 * (Y - scale.top) - 20 * h * p.y),
                          20 * h)
                    << "halves " << h << ", pixel " << X << ", " << Y;
            }
        }
        for (int32_t x = 0; x <= 20; ++x)
            for (int32_t y = x % 2; y <= 20; y += 2)
                ASSERT_EQ(scale.CrossingAt(scale.ViewX(20 * x), scale.ViewY(20 * y)),
                          (TGridPoint{x, y}));
    }
}

TEST(BoardScale, OneForOneIsTheMappingAsItIs) {
    for (int32_t Y = -50; Y <= 450; ++Y)
        for (int32_t X = -50; X <= 500; ++X)
            ASSERT_EQ(TBoardScale{}.CrossingAt(X, Y), PointerToCrossing(X, Y)) << X << ", " << Y;
}

#if LDBL_MANT_DIG == 64
// The board's point is never rounded to one of its pixels: X/40 of it is the view's X divided
// by 20 * halves, rounded once to the 64-bit significand.
TEST(BoardScale, AgreesWithExtendedPrecision) {
    for (const int32_t halves : {3, 5, 6, 51}) {
        for (int32_t Y = -100; Y <= 500; ++Y) {
            for (int32_t X = -100; X <= 500; ++X) {
                const long double divisor = 20.0L * halves;
                volatile long double qx = static_cast<long double>(X) / divisor;
                volatile long double qy = static_cast<long double>(Y) / divisor;
                volatile long double u = qx + qy;
                volatile long double v = qy - qx;
                const auto a = static_cast<int32_t>(std::lrint(u));
                const auto b = static_cast<int32_t>(std::lrint(v));
                ASSERT_EQ(ScaledPointerToCrossing(X, Y, halves), (TGridPoint{a - b, a + b}))
                    << halves << ": " << X << ", " << Y;
            }
        }
    }
}
#endif

TEST(BoardScale, ExtremePixelsStayExact) {
    constexpr int32_t most = 2147483647;
    // 2^32 - 1 of the view's pixels right of the board's corner at 25.5 to one: X/40 is
    // 4210752.25, and 2^31 - 1 above it, Y/40 is -2105376.12.
    const TBoardScale scale{51, -most - 1, 0};
    EXPECT_EQ(scale.CrossingAt(most, 0), (TGridPoint{8421504, 0}));
    EXPECT_EQ((TBoardScale{51, -most - 1, most}.CrossingAt(most, 0)),
              (TGridPoint{8421504, -4210752}));
}

} // namespace
