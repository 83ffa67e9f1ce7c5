/*
 * Checks the starting position that InitBoard writes, the way Cell maps lattice coordinates to the
 * grid, and the link ends that LinkEnds returns. Count tallies a whole grid, margin included, so
 * that the size test can compare totals before it looks at single cells. The geometry tests first
 * pin chosen points by hand, then sweep the lattice for the rules that hold for both players.
 */
#include "rules/board.h"
#include "rules/link_geometry.h"

#include <gtest/gtest.h>

namespace {

// `outside` counts nonzero cells that are not crossings of the board, so it must end at 0.
struct LatticeCounts {
    int free = 0, red = 0, blue = 0, blocked = 0, outside = 0;
};

LatticeCounts Count(const TBoardGrid& board, int32_t size) {
    LatticeCounts c;
    // Runs over the margin too, from -1 to 22, to catch stray writes beyond a small board.
    for (int32_t x = -1; x <= 22; ++x) {
        for (int32_t y = -1; y <= 22; ++y) {
            const int32_t v = Cell(board, x, y);
            const bool inside = x >= 0 && y >= 0 && x <= 2 * size && y <= 2 * size;
            if (!inside || !IsCrossing({x, y})) {
                c.outside += v != 0;
                continue;
            }
            c.free += v == Free;
            c.red += v == 1;
            c.blue += v == 2;
            c.blocked += v == Blocked;
        }
    }
    return c;
}

TEST(Board, InitialPositionOfEverySize) {
    TBoardGrid board;
    for (int32_t n = MinBoardSize; n <= MaxBoardSize; ++n) {
        // Start from a dirty grid: nothing of it may survive.
        for (auto& column : board) column.fill(7);
        InitBoard(board, n);
        const LatticeCounts c = Count(board, n);
        // Interior crossings have both coordinates odd, n * n of them, or both even, (n - 1) * (n
        // - 1). For n = 3 that is 9 + 4 = 13.
        EXPECT_EQ(c.free, 2 * n * n - 2 * n + 1) << n;
        EXPECT_EQ(c.red, n - 1 + n - 1) << n;
        EXPECT_EQ(c.blue, 2 * (n - 1)) << n;
        EXPECT_EQ(c.blocked, 4) << n;
        EXPECT_EQ(c.outside, 0) << "dots and margin must stay 0 at size " << n;
        for (const TGridPoint corner : {TGridPoint{0, 0}, {2 * n, 0}, {0, 2 * n}, {2 * n, 2 * n}})
            EXPECT_EQ(Cell(board, corner), Blocked);
        // Steps by 2 from 2 to 2 * n - 2, which leaves out the corners: red owns the top and
        // bottom edges, blue the left and right ones.
        for (int32_t i = 2; i <= 2 * n - 2; i += 2) {
            EXPECT_EQ(Cell(board, i, 0), 1);
            EXPECT_EQ(Cell(board, i, 2 * n), 1);
            EXPECT_EQ(Cell(board, 0, i), 2);
            EXPECT_EQ(Cell(board, 2 * n, i), 2);
        }
        // Every free crossing is interior, and every interior crossing is free.
        for (int32_t x = 0; x <= 2 * n; ++x)
            for (int32_t y = 0; y <= 2 * n; ++y)
                if (IsCrossing({x, y})) {
                    // Comparing the two truth values checks both directions at once.
                    EXPECT_EQ(Cell(board, x, y) == Free, IsInteriorCrossing({x, y}, n));
                }
    }
}

TEST(Board, SizeThreeFreeCrossings) {
    TBoardGrid board;
    InitBoard(board, 3);
    std::vector<std::pair<int, int>> free;
    for (int32_t x = 0; x <= 6; ++x)
        for (int32_t y = 0; y <= 6; ++y)
            if (IsCrossing({x, y}) && Cell(board, x, y) == Free) free.emplace_back(x, y);
    // Listed by x, then y, like the loops above, because comparing vectors also compares their
    // order.
    const std::vector<std::pair<int, int>> expected{{1, 1}, {1, 3}, {1, 5}, {2, 2}, {2, 4},
                                                    {3, 1}, {3, 3}, {3, 5}, {4, 2}, {4, 4},
                                                    {5, 1}, {5, 3}, {5, 5}};
    EXPECT_EQ(free, expected);
}

// Cell shifts both coordinates by one, so -1 lands on index 0 and 22 on index 23, with x as the
// first index.
TEST(Board, CellIndexing) {
    TBoardGrid board{};
    Cell(board, 4, 7) = 9;
    EXPECT_EQ(board[5][8], 9);
    Cell(board, -1, 22) = 3;
    EXPECT_EQ(board[0][23], 3);
}

// One row of the table: a point, the player, and the two ends expected in that order.
struct LinkCase {
    TGridPoint point;
    int32_t player;
    TGridPoint first, second;
};

// For a dot, the second end has its x replaced by -1: (0, 1) for player 2 gives (-1, 2). The
// points with negative coordinates pin the results outside the lattice as well.
TEST(LinkGeometry, Cases) {
    const LinkCase cases[] = {
        {{2, 0}, 1, {1, 0}, {3, 0}},      {{0, 2}, 2, {0, 1}, {0, 3}},
        {{1, 1}, 1, {1, 0}, {1, 2}},      {{1, 1}, 2, {0, 1}, {2, 1}},
        {{2, 2}, 1, {1, 2}, {3, 2}},      {{2, 2}, 2, {2, 1}, {2, 3}},
        {{0, 0}, 1, {-1, 0}, {1, 0}},     {{0, 0}, 2, {0, -1}, {0, 1}},
        {{1, 0}, 1, {0, 0}, {-1, 0}},     {{0, 1}, 2, {0, 0}, {-1, 2}},
        {{-1, 1}, 2, {-1, 0}, {-1, 2}},   {{2, -2}, 1, {1, -2}, {3, -2}},
        {{-1, -1}, 1, {-1, -2}, {-1, 0}}, {{-2, 1}, 1, {-2, 0}, {-1, 2}},
    };
    for (const auto& c : cases) {
        const TLinkEnds ends = LinkEnds(c.point, c.player);
        EXPECT_EQ(ends.first, c.first) << c.point.x << "," << c.point.y << " p" << c.player;
        EXPECT_EQ(ends.second, c.second) << c.point.x << "," << c.point.y << " p" << c.player;
    }
}

TEST(LinkGeometry, EndsAreTheOwnersDotsAndTheMarkFindsDots) {
    for (int32_t player = 1; player <= 2; ++player) {
        for (int32_t x = 0; x <= 20; ++x) {
            for (int32_t y = 0; y <= 20; ++y) {
                const TLinkEnds ends = LinkEnds({x, y}, player);
                // The -1 mark can be relied on here because x starts at 0; at (-1, 1) a crossing's
                // second end has x = -1 as well.
                EXPECT_EQ(ends.second.x < 0, !IsCrossing({x, y}));
                if (!IsCrossing({x, y})) continue;
                // Both ends are dots of the player: red dots have x odd, blue dots x even.
                for (const TGridPoint end : {ends.first, ends.second}) {
                    EXPECT_FALSE(IsCrossing(end));
                    // An end can lie at x = -1, as for red on (0, 0), and -1 % 2 is -1 in C++;
                    // adding 2 and reducing again gives 1.
                    EXPECT_EQ((end.x % 2 + 2) % 2, player == 1 ? 1 : 0);
                }
                // The red and the blue link of one crossing are perpendicular.
                const TLinkEnds other = LinkEnds({x, y}, Opponent(player));
                // Exactly one of the two links may be horizontal: on (1, 1) red runs along y and
                // blue along x.
                EXPECT_NE(ends.first.y == ends.second.y, other.first.y == other.second.y);
            }
        }
    }
}

} // namespace
