#include "rules/connection.h"
#include "shortest_join.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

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

// Each row is a red position of size 4 on the initial one: red's links, blue's, and the chain
// that red's links make. Turned over the diagonal, with the colours exchanged, it is blue's.
struct TChainCase {
    const char* name;
    std::vector<TGridPoint> red;
    std::vector<TGridPoint> blue;
    std::vector<TGridPoint> chain;
};

const std::vector<TChainCase> ChainCases{
    // Down column 3, with a loop off it through column 5, a branch that ends at (1, 4), and two
    // longer ways to the bottom edge through (5, 6).
    {"DeadEndsAndALoopLeftOut",
     {{3, 1},
      {3, 3},
      {3, 5},
      {3, 7},
      {4, 2},
      {5, 3},
      {4, 4},
      {2, 6},
      {1, 5},
      {5, 5},
      {4, 6},
      {5, 7}},
     {{2, 4}},
     {{3, 1}, {3, 3}, {3, 5}, {3, 7}}},
    // Two ways of five links from (3, 2) to (5, 6): straight down first.
    {"StraightOnFirst",
     {{3, 1}, {4, 2}, {5, 3}, {3, 3}, {4, 4}, {5, 5}, {5, 7}},
     {},
     {{3, 1}, {3, 3}, {4, 4}, {5, 5}, {5, 7}}},
    // From (3, 2), down column 1 or column 5, blue barring the way straight on: left first.
    {"LeftBeforeRight",
     {{3, 1}, {2, 2}, {4, 2}, {1, 3}, {1, 5}, {1, 7}, {5, 3}, {5, 5}, {5, 7}},
     {{3, 3}},
     {{3, 1}, {2, 2}, {1, 3}, {1, 5}, {1, 7}}},
    {"LeftmostOfTwoColumns",
     {{7, 1}, {7, 3}, {7, 5}, {7, 7}, {3, 1}, {3, 3}, {3, 5}, {3, 7}},
     {},
     {{3, 1}, {3, 3}, {3, 5}, {3, 7}}},
    // Down column 1, back up column 3 around blue's links, and down column 5.
    {"BackTowardTheStartEdge",
     {{1, 1}, {1, 3}, {1, 5}, {2, 6}, {3, 5}, {4, 4}, {5, 5}, {5, 7}},
     {{3, 3}, {3, 7}, {5, 3}},
     {{1, 1}, {1, 3}, {1, 5}, {2, 6}, {3, 5}, {4, 4}, {5, 5}, {5, 7}}},
    {"NoneShortOfTheBottomEdge", {{3, 1}, {3, 3}, {3, 5}, {4, 6}}, {{3, 7}}, {}},
};

// GoogleTest's list of cases shows the row's name, not its bytes.
void PrintTo(const TChainCase& row, std::ostream* out) {
    *out << row.name;
}

TGridPoint Transposed(TGridPoint p) {
    return {p.y, p.x};
}

class Chains : public testing::TestWithParam<TChainCase> {};

TEST_P(Chains, OnePathEdgeToEdge) {
    constexpr int32_t Size = 4;
    const TChainCase& row = GetParam();
    TBoardGrid red;
    InitBoard(red, Size);
    for (const TGridPoint link : row.red) Cell(red, link) = RedPlayer;
    for (const TGridPoint link : row.blue) Cell(red, link) = BluePlayer;
    EXPECT_EQ(ShortestChain(red, Size, RedPlayer), row.chain);
    EXPECT_EQ(ChainFault(red, Size, RedPlayer, row.chain), "");
    EXPECT_EQ(HasConnected(red, Size, {3, 0}, RedPlayer), !row.chain.empty());

    TBoardGrid blue{};
    for (int32_t x = -1; x <= 2 * Size + 1; ++x)
        for (int32_t y = -1; y <= 2 * Size + 1; ++y) {
            const int32_t held = Cell(red, x, y);
            Cell(blue, y, x) = held > 0 ? Opponent(held) : held;
        }
    std::vector<TGridPoint> chain;
    for (const TGridPoint link : row.chain) chain.push_back(Transposed(link));
    EXPECT_EQ(ShortestChain(blue, Size, BluePlayer), chain);
    EXPECT_EQ(ChainFault(blue, Size, BluePlayer, chain), "");
    EXPECT_TRUE(ShortestChain(red, Size, BluePlayer).empty());
}

INSTANTIATE_TEST_SUITE_P(Positions, Chains, testing::ValuesIn(ChainCases),
                         [](const testing::TestParamInfo<TChainCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
