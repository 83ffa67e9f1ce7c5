#include "flood_fill.h"
#include "rules/distance_to_win.h"

#include <algorithm>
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
    EXPECT_EQ(WinningCrossings(board, 3, RedPlayer), (std::vector<TGridPoint>{{1, 5}}));
    EXPECT_EQ(ShortestWayToWin(board, 3, BluePlayer),
              (std::vector<TGridPoint>{{1, 5}, {3, 5}, {5, 5}}));
    Cell(board, 1, 5) = RedLink;
    EXPECT_EQ(FreeCrossingsToWin(board, 3, RedPlayer), 0);
    EXPECT_EQ(FreeCrossingsToWin(board, 3, BluePlayer), std::nullopt);
    EXPECT_EQ(ShortestWayToWin(board, 3, BluePlayer), std::nullopt);
    EXPECT_EQ(ShortestWayToWin(board, 3, RedPlayer), std::vector<TGridPoint>{});
}

// The way named has as many crossings as the distance, all free, and filling them wins; the
// winning crossings are exactly the free ones that win alone, and only at distance one.
void CheckWayAndWinningCrossings(const TBoardGrid& board, int32_t size, int32_t player,
                                 std::optional<int32_t> fewest,
                                 const std::vector<TGridPoint>& free) {
    const std::optional<std::vector<TGridPoint>> way = ShortestWayToWin(board, size, player);
    ASSERT_EQ(way.has_value(), fewest.has_value());
    std::vector<TGridPoint> winAlone;
    for (const TGridPoint crossing : free) {
        TBoardGrid filled = board;
        Cell(filled, crossing) = player;
        if (JoinsGoalEdges(filled, size, player)) winAlone.push_back(crossing);
    }
    const auto inRows = [](TGridPoint a, TGridPoint b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    };
    std::sort(winAlone.begin(), winAlone.end(), inRows);
    EXPECT_EQ(WinningCrossings(board, size, player),
              fewest == 1 ? winAlone : std::vector<TGridPoint>{});
    if (!way) return;
    EXPECT_EQ(static_cast<int32_t>(way->size()), *fewest);
    TBoardGrid filled = board;
    for (const TGridPoint crossing : *way) {
        EXPECT_EQ(Cell(board, crossing), Free);
        Cell(filled, crossing) = player;
    }
    EXPECT_TRUE(JoinsGoalEdges(filled, size, player));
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
            CheckWayAndWinningCrossings(board, size, player, fewest, free);
        }
    }
}

} // namespace
