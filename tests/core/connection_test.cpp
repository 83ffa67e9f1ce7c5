/*
 * Checks when links join a player's two edges, on boards filled by hand with no referee. InitBoard
 * lays out the board, links are written straight into its cells, and WalkLinks or HasConnected
 * then starts from a given dot. Red's dots have odd x and even y, blue's the reverse, and a link
 * joins the two dots beside its crossing.
 */
#include "rules/connection.h"

#include <gtest/gtest.h>

namespace {

TEST(Connection, InitialPositionTouchesOneEdgeOnly) {
    TBoardGrid board;
    InitBoard(board, 10);
    TWalkState red;
    red.player = 1;
    WalkLinks(board, 10, {1, 0}, red);
    EXPECT_TRUE(red.lowEdgeReached);
    EXPECT_FALSE(red.highEdgeReached);
    int entered = 0;
    // An entered dot adds 1 to the sum, so row 0 gives 10 for x = 1, 3, ..., 19.
    for (const auto& column : red.visited)
        for (const int32_t v : column) entered += v;
    EXPECT_EQ(entered, 10) << "the ten dots of row 0";
    EXPECT_FALSE(HasConnected(board, 10, {1, 0}, 1));
    EXPECT_FALSE(HasConnected(board, 10, {0, 1}, 2));
    EXPECT_FALSE(HasConnected(board, 10, {19, 20}, 1)) << "the bottom row alone";
}

TEST(Connection, StraightChainsJoinBothEdges) {
    for (int32_t n = MinBoardSize; n <= MaxBoardSize; ++n) {
        TBoardGrid red, blue;
        InitBoard(red, n);
        InitBoard(blue, n);
        // At size 3 the links at 1, 3 and 5 join the dots at 0, 2, 4 and 6.
        for (int32_t i = 1; i <= 2 * n - 1; i += 2) {
            Cell(red, 1, i) = 1;  // column 1 from row 0 to row 2N
            Cell(blue, i, 1) = 2; // row 1 from column 0 to column 2N
        }
        for (int32_t i = 0; i <= 2 * n; i += 2) {
            EXPECT_TRUE(HasConnected(red, n, {1, i}, 1)) << n << " from (1," << i << ")";
            EXPECT_TRUE(HasConnected(blue, n, {i, 1}, 2)) << n << " from (" << i << ",1)";
        }
        EXPECT_FALSE(HasConnected(red, n, {3, 2}, 1)) << "a lone dot";
        EXPECT_FALSE(HasConnected(red, n, {0, 1}, 2)) << "blue is not connected by red links";
    }
}

TEST(Connection, OpponentLinkBreaksTheChain) {
    TBoardGrid board;
    InitBoard(board, 4);
    for (int32_t y = 1; y <= 7; y += 2) Cell(board, 3, y) = 1;
    EXPECT_TRUE(HasConnected(board, 4, {3, 4}, 1));
    Cell(board, 3, 5) = 2; // blue takes one crossing of the column
    // The upper part now reaches row 0 only, and the part from (3,6) reaches row 8 only.
    EXPECT_FALSE(HasConnected(board, 4, {3, 4}, 1));
    EXPECT_FALSE(HasConnected(board, 4, {3, 6}, 1));
    // A detour around the break joins the edges again: (3,4)-(5,4)-(5,6)-(5,8).
    Cell(board, 4, 4) = 1;
    Cell(board, 5, 5) = 1;
    Cell(board, 5, 7) = 1;
    EXPECT_TRUE(HasConnected(board, 4, {3, 4}, 1));
}

} // namespace
