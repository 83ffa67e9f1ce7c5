#include "flood_fill.h"
#include "rules/distance_to_win.h"

#include <bit>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

TEST(DistanceToWin, KnownPositions) {
    for (int32_t size = MinBoardSize; size <= MaxBoardSize; ++size) {
        TBoardGrid board;
        InitBoard(board, size);
        EXPECT_EQ(FreeCrossingsToWin(board, size, RedPlayer), size) << size;
        EXPECT_EQ(FreeCrossingsToWin(board, size, BluePlayer), size) << size;
    }
    // Red one move from joining top and bottom down column 1; blue cut off from rows 1 and 3 at
    // column 1, so it must cross at (1, 5) and take two more.
    TBoardGrid board;
    InitBoard(board, 3);
    for (const TGridPoint red : {TGridPoint{1, 1}, TGridPoint{1, 3}}) Cell(board, red) = RedLink;
    for (const TGridPoint blue : {TGridPoint{5, 1}, TGridPoint{5, 3}}) Cell(board, blue) = BlueLink;
    EXPECT_EQ(FreeCrossingsToWin(board, 3, RedPlayer), 1);
    EXPECT_EQ(FreeCrossingsToWin(board, 3, BluePlayer), 3);
    Cell(board, 1, 5) = RedLink;
    EXPECT_EQ(FreeCrossingsToWin(board, 3, RedPlayer), 0);
    EXPECT_EQ(FreeCrossingsToWin(board, 3, BluePlayer), std::nullopt);
}

// Against every way of filling free crossings with the player's links on random positions of
// size 3: the fewest that join the player's goal edges, by the tests' own flood fill.
TEST(DistanceToWin, FewestLinksThatJoinTheEdges) {
    constexpr int32_t size = 3;
    std::mt19937 random(20261219);
    for (int round = 0; round < 200; ++round) {
        TBoardGrid board;
        InitBoard(board, size);
        std::vector<TGridPoint> free;
        for (int32_t x = 1; x < 2 * size; ++x)
            for (int32_t y = 1; y < 2 * size; ++y) {
                if (!IsInteriorCrossing({x, y}, size)) continue;
                // Half of them free, the rest shared by the players.
                const uint32_t draw = random() % 4;
                if (draw < 2) free.push_back({x, y});
                Cell(board, x, y) = draw < 2 ? Free : draw == 2 ? RedLink : BlueLink;
            }
        for (const int32_t player : {RedPlayer, BluePlayer}) {
            std::optional<int32_t> fewest;
            for (uint32_t subset = 0; subset < (1u << free.size()); ++subset) {
                const auto count = static_cast<int32_t>(std::popcount(subset));
                if (fewest && count >= *fewest) continue;
                TBoardGrid filled = board;
                for (std::size_t i = 0; i < free.size(); ++i)
                    if (subset & (1u << i)) Cell(filled, free[i]) = player;
                if (JoinsGoalEdges(filled, size, player)) fewest = count;
            }
            EXPECT_EQ(FreeCrossingsToWin(board, size, player), fewest)
                << "round " << round << ", player " << player;
        }
    }
}

} // namespace
