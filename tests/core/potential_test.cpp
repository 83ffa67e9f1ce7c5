/*
 * Checks the potential field that ComputePotential builds by repeated sweeps over a board, and the
 * integer rounding its exchanges rest on. Most tests go through one helper that sets up an empty
 * board and returns the finished field, then compare it with exact values, with a range or with
 * the field of a neighbouring strength. The last two call ComputePotential directly, because they
 * need a prefilled output grid or links on the board.
 */
#include "computer/potential.h"
#include "computer/strength.h"
#include "rounding.h"
#include "rules/player_axes.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    int32_t x, y, value;
};

// The result starts zeroed because ComputePotential leaves cells outside its square untouched, and
// callers compare or scan whole grids.
TBoardGrid Potential(int32_t size, int32_t player, int32_t strength) {
    TBoardGrid board;
    InitBoard(board, size);
    TBoardGrid potential{};
    ComputePotential(board, size, player, strength, potential);
    return potential;
}

// Every cell of 0 .. 2N + 2 not listed must be 0.
void ExpectOnly(const TBoardGrid& grid, int32_t size, std::vector<Expected> expected) {
    TBoardGrid want{};
    for (const auto& e : expected) Cell(want, e.x, e.y) = e.value;
    for (int32_t x = 0; x <= 2 * size + 2; ++x)
        for (int32_t y = 0; y <= 2 * size + 2; ++y)
            EXPECT_EQ(Cell(grid, x, y), Cell(want, x, y)) << "(" << x << "," << y << ")";
}

TEST(Rounding, EqualsTheExactRuleForEveryReachableDifference) {
    for (int32_t n = MinBoardSize; n <= MaxBoardSize; ++n) {
        for (const int32_t k : {10 * n, 2}) {
            // Potentials at size n lie in 0 .. 1000n, so no difference between two of them leaves
            // this range.
            for (int32_t d = -1000 * n; d <= 1000 * n; ++d) {
                const int32_t q = RoundQuotient(d, k);
                const int32_t twiceError = 2 * std::abs(d - q * k);
                // q is the nearest integer to d / k, and even on an exact half.
                ASSERT_TRUE(twiceError < k || (twiceError == k && q % 2 == 0))
                    << d << "/" << k << " gave " << q;
            }
        }
    }
    // -2900 / 30 is -96.67 and goes to -97. Exact halves go to the even neighbour: 45 / 30 = 1.5
    // gives 2, but 5 / 2 = 2.5 also gives 2.
    EXPECT_EQ(RoundQuotient(-2900, 30), -97);
    EXPECT_EQ(RoundQuotient(3, 2), 2);
    EXPECT_EQ(RoundQuotient(5, 2), 2);
    EXPECT_EQ(RoundQuotient(1, 2), 0);
    EXPECT_EQ(RoundQuotient(15, 30), 0);
    EXPECT_EQ(RoundQuotient(45, 30), 2);
    EXPECT_EQ(RoundQuotient(-15, 30), 0);
}

// Strength 0 still runs one sweep, so these values show the effect of a single pass, including the
// order of its exchanges.
TEST(Potential, FirstSweepAtSizeThree) {
    const std::vector<Expected> red{{3, 4, 50},   {5, 4, 50},   {1, 6, 1450},
                                    {3, 6, 1450}, {5, 6, 2803}, {7, 6, 100},
                                    {1, 8, 50},   {3, 8, 50},   {5, 8, 97}};
    ExpectOnly(Potential(3, 1, 0), 3, red);
    // Player 2's field is player 1's with x and y exchanged.
    std::vector<Expected> blue;
    for (const auto& e : red) blue.push_back({e.y, e.x, e.value});
    ExpectOnly(Potential(3, 2, 0), 3, blue);
}

TEST(Potential, DefaultStrengthAtSizeThree) {
    const TBoardGrid p = Potential(3, 1, DefaultStrength);
    // Row j, column i is the cell (2i + 1, 2j), one of player 1's dots. The last row, y = 6, is
    // held at 1000 * 3, and the values fall from there towards y = 0.
    const int32_t rows[4][3] = {
        {60, 51, 34}, {1043, 1024, 1005}, {2029, 2011, 1992}, {3000, 3000, 3000}};
    for (int32_t j = 0; j < 4; ++j)
        for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Cell(p, 2 * i + 1, 2 * j), rows[j][i]);
    EXPECT_EQ(Cell(p, 7, 6), 2985);
    for (const int32_t x : {1, 3, 5}) EXPECT_EQ(Cell(p, x, 8), 2985);
    EXPECT_EQ(Cell(p, 7, 0), 0);
}

TEST(Potential, DefaultStrengthAtSizeTenStaysInRange) {
    for (const int32_t player : {1, 2}) {
        const TBoardGrid p = Potential(10, player, DefaultStrength);
        // Reads the field in the player's own axes, so one set of expectations serves both
        // players.
        const auto at = [&](int32_t a, int32_t b) {
            return Cell(p, PlayerPoint(player == 2, a, b));
        };
        EXPECT_EQ(at(21, 20), 9950);
        for (int32_t x = 1; x <= 19; x += 2) EXPECT_EQ(at(x, 22), 9950);
        EXPECT_EQ(at(21, 0), 0);
        for (const auto& column : p)
            for (const int32_t v : column) EXPECT_TRUE(v >= 0 && v <= 10000) << v;
    }
}

TEST(Potential, StopsChangingAfterTheKnownSweepCount) {
    const std::pair<int32_t, int32_t> steady[] = {{3, 182}, {5, 654}, {7, 1902}, {10, 3865}};
    // The listed count is the last sweep that changes anything. For size 3 it is 182: strengths
    // 180 and 181 run 181 and 182 sweeps and differ, while strength 182 runs one more and changes
    // nothing.
    for (const auto& [size, sweeps] : steady) {
        // strength + 1 sweeps run
        EXPECT_NE(Potential(size, 1, sweeps - 2), Potential(size, 1, sweeps - 1)) << size;
        EXPECT_EQ(Potential(size, 1, sweeps - 1), Potential(size, 1, sweeps)) << size;
    }
}

TEST(Potential, WritesOnlyItsSquareAndClearsIt) {
    TBoardGrid board;
    InitBoard(board, 3);
    for (const int32_t player : {1, 2}) {
        // Strength -1 runs no sweep, which leaves the square merely cleared; 600 goes well past
        // the 182 sweeps after which size 3 is steady.
        for (const int32_t strength : {-1, 0, 600}) {
            TBoardGrid p;
            // No potential is negative, so a surviving -7 marks a cell that was not written.
            for (auto& column : p) column.fill(-7);
            ComputePotential(board, 3, player, strength, p);
            for (int32_t x = -1; x <= 22; ++x) {
                for (int32_t y = -1; y <= 22; ++y) {
                    const bool square = x >= 0 && y >= 0 && x <= 8 && y <= 8;
                    if (!square) {
                        EXPECT_EQ(Cell(p, x, y), -7);
                    } else if (strength < 0) {
                        EXPECT_EQ(Cell(p, x, y), 0);
                    } else {
                        EXPECT_GE(Cell(p, x, y), 0);
                    }
                }
            }
        }
    }
}

TEST(Potential, OpponentLinksPassNothing) {
    // A wall of blue links across row 3 cuts red's top half from its bottom half.
    TBoardGrid board;
    InitBoard(board, 3);
    // These three crossings are the only direct ways between red's dots at y = 2 and y = 4. The
    // crossings within y = 2 stay free, so its dots can still even out among themselves.
    for (const int32_t x : {1, 3, 5}) Cell(board, x, 3) = 2;
    TBoardGrid p{};
    ComputePotential(board, 3, 1, DefaultStrength, p);
    for (const int32_t x : {1, 3, 5}) {
        // 60 is the highest value in this row on the empty board at the same strength, so the wall
        // must not raise it.
        EXPECT_LE(Cell(p, x, 0), 60);
        EXPECT_EQ(Cell(p, x, 2), Cell(p, 1, 2)) << "the top half levels out without a source";
    }
}

} // namespace
