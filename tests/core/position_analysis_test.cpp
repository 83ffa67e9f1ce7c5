#include "computer/position_analysis.h"
#include "computer/strength.h"
#include "computer/two_forests.h"
#include "game/self_play.h"
#include "game_tree.h"
#include "rules/referee.h"

#include <gtest/gtest.h>
#include <random>
#include <unordered_set>

namespace {

// Two forests on small graphs, each case an extra edge between vertices 0 and 1.
TEST(TwoForests, SpansExactlyWhereTwoTreesHoldBothEnds) {
    struct TCase {
        const char* name;
        int32_t vertices;
        std::vector<TTwoForests::TEdge> edges;
        bool spans;
    };
    const TCase cases[] = {
        {"one edge", 2, {{0, 1}}, false},
        {"two parallel edges", 2, {{0, 1}, {1, 0}}, true},
        {"a path", 3, {{0, 2}, {2, 1}}, false},
        {"a doubled path", 3, {{0, 2}, {2, 1}, {0, 2}, {2, 1}}, true},
        {"a triangle", 3, {{0, 1}, {1, 2}, {2, 0}}, false},
        {"a triangle with a doubled side", 3, {{0, 1}, {1, 2}, {2, 0}, {1, 2}}, true},
        {"the complete graph on four", 4, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}, true},
        // Two trees on {0, 2, 3} only, and 1 hangs on one edge.
        {"a dense part one edge short", 4, {{0, 2}, {0, 3}, {2, 3}, {0, 2}, {2, 3}, {3, 1}}, false},
        {"loops only", 2, {{0, 0}, {1, 1}}, false},
    };
    for (const TCase& c : cases) {
        const TTwoForests forests(c.vertices, c.edges);
        EXPECT_EQ(forests.Spans(0, 1), c.spans) << c.name;
        EXPECT_TRUE(forests.PackingIsTwoForests()) << c.name;
    }
}

TEST(TwoForests, ContractingAndDeletingMendTheForests) {
    // A diamond, 0 and 1 its tips and 2-3 its cross edge, with 4 hanging from 0: one edge short
    // of two trees that hold 0 and 1. Claiming an edge of the diamond fills the gap, claiming the
    // hanging one does not; the edges said to span 0 and 1 once claimed are exactly those whose
    // contraction, the forests mended, does.
    const std::vector<TTwoForests::TEdge> edges = {{0, 2}, {2, 1}, {0, 3}, {3, 1}, {2, 3}, {4, 0}};
    TTwoForests forests(5, edges);
    EXPECT_FALSE(forests.Spans(0, 1));
    const std::vector<int32_t> claims = forests.EdgesThatWouldSpan(0, 1);
    EXPECT_EQ(claims, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    for (int32_t e = 0; e < static_cast<int32_t>(edges.size()); ++e) {
        TTwoForests after = forests;
        after.Contract(e);
        after.Refill();
        EXPECT_TRUE(after.PackingIsTwoForests()) << e;
        EXPECT_EQ(after.Spans(0, 1), e != 5) << e;
    }
    // Without the cross edge and one side, what is left is a path and a spur: nothing wins.
    forests.Delete(4);
    forests.Delete(2);
    forests.Refill();
    EXPECT_TRUE(forests.PackingIsTwoForests());
    EXPECT_FALSE(forests.Spans(0, 1));
    EXPECT_TRUE(forests.EdgesThatWouldSpan(0, 1).empty());
}

// Random multigraphs claimed and cut an edge at a time: the mended packing stays two forests, as
// large as one built afresh on the graph as it stands, and answers as that one does.
TEST(TwoForests, MendedAsLargeAsBuiltAfresh) {
    std::mt19937 random(7);
    constexpr int32_t vertices = 8;
    for (int32_t graph = 0; graph < 200; ++graph) {
        std::uniform_int_distribution<int32_t> vertex(0, vertices - 1);
        std::vector<TTwoForests::TEdge> edges(18);
        for (auto& e : edges) e = {vertex(random), vertex(random)};
        TTwoForests forests(vertices, edges);
        std::vector<bool> gone(edges.size());
        for (int32_t step = 0; step < 10; ++step) {
            const auto e = std::uniform_int_distribution<std::size_t>(0, edges.size() - 1)(random);
            if (gone[e]) continue;
            gone[e] = true;
            if (random() % 2 == 0)
                forests.Contract(static_cast<int32_t>(e));
            else
                forests.Delete(static_cast<int32_t>(e));
            forests.Refill();
            std::vector<TTwoForests::TEdge> now;
            for (std::size_t i = 0; i < edges.size(); ++i)
                now.push_back(gone[i] ? TTwoForests::TEdge{0, 0}
                                      : TTwoForests::TEdge{forests.VertexOf(edges[i].a),
                                                           forests.VertexOf(edges[i].b)});
            const TTwoForests afresh(vertices, now);
            ASSERT_TRUE(forests.PackingIsTwoForests());
            ASSERT_EQ(forests.PackedCount(), afresh.PackedCount());
            for (int32_t a = 0; a < vertices; ++a) {
                const int32_t b = (a + 3) % vertices;
                ASSERT_EQ(forests.Spans(a, b),
                          afresh.Spans(forests.VertexOf(a), forests.VertexOf(b)));
                ASSERT_EQ(forests.EdgesThatWouldSpan(a, b),
                          afresh.EdgesThatWouldSpan(forests.VertexOf(a), forests.VertexOf(b)));
            }
        }
    }
}

// Every position reached by legal play from the start, won positions left out, once each, as the
// links on the interior crossings, two bits each, and the player to move.
using TPositionKey = uint64_t;
constexpr int PlayerBit = 63;

TPositionKey KeyOf(const TBoardGrid& board, int32_t player,
                   const std::vector<TGridPoint>& crossings) {
    TPositionKey key = player == BluePlayer ? TPositionKey{1} << PlayerBit : 0;
    for (std::size_t i = 0; i < crossings.size(); ++i)
        key |= TPositionKey{static_cast<uint32_t>(Cell(board, crossings[i]))} << (2 * i);
    return key;
}

TBoardGrid BoardOf(TPositionKey key, int32_t size, const std::vector<TGridPoint>& crossings) {
    TBoardGrid board;
    InitBoard(board, size);
    for (std::size_t i = 0; i < crossings.size(); ++i)
        Cell(board, crossings[i]) = static_cast<int32_t>((key >> (2 * i)) & 3);
    return board;
}

void Reachable(TBoardGrid& board, int32_t size, int32_t player,
               const std::vector<TGridPoint>& crossings, std::unordered_set<TPositionKey>& seen,
               std::vector<TPositionKey>& positions) {
    const TPositionKey key = KeyOf(board, player, crossings);
    if (!seen.insert(key).second) return;
    positions.push_back(key);
    for (const TGridPoint c : crossings) {
        if (Cell(board, c) != Free) continue;
        int32_t mover = player;
        if (RefereeMove(board, size, c, mover) == TMoveOutcome::TurnPassed)
            Reachable(board, size, mover, crossings, seen, positions);
        Cell(board, c) = Free;
    }
}

std::vector<TGridPoint> InteriorCrossings(int32_t size) {
    std::vector<TGridPoint> crossings;
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            if (IsCrossing({x, y})) crossings.push_back({x, y});
    return crossings;
}

// The search's winner goes to winner.
void ExpectSameAsSearch(TGameTreeSearch& search, TPositionAnalyser& analyser,
                        const TBoardGrid& board, int32_t size, int32_t player, int32_t& winner) {
    const TSearched searched = search.Solve(board, player);
    winner = searched.winner;
    const TPerfectPlay fresh = AnalysePosition(board, size, player);
    ASSERT_EQ(fresh.winner, searched.winner);
    ASSERT_EQ(fresh.winningMoves, searched.winningMoves);
    const TPerfectPlay kept = analyser.Analyse(board, size, player);
    ASSERT_EQ(kept.winner, searched.winner);
    ASSERT_EQ(kept.winningMoves, searched.winningMoves);
    // The other side's graph, asked on its own, gives the same winner.
    ASSERT_EQ(analyser.Winner(board, size, player), searched.winner);
}

// Each search is split in shards that run as tests of their own, so that none takes long.
class WholeGameTree : public testing::TestWithParam<int32_t> {};
constexpr int32_t Shards = 3;

TEST_P(WholeGameTree, EqualsTheAnalysisOnEveryPositionAtSizeThree) {
    constexpr int32_t size = 3;
    TBoardGrid board;
    InitBoard(board, size);
    const std::vector<TGridPoint> crossings = InteriorCrossings(size);
    std::unordered_set<TPositionKey> seen;
    std::vector<TPositionKey> positions;
    Reachable(board, size, RedPlayer, crossings, seen, positions);
    EXPECT_EQ(positions.size(), 327992U);
    TGameTreeSearch search(size);
    // In the order reached, so that the kept analyser goes both ways: on by links added, and
    // afresh after each step back.
    TPositionAnalyser analyser;
    int32_t redWins = 0;
    int32_t checked = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < positions.size(); i += Shards) {
        const TPositionKey key = positions[i];
        const int32_t player = (key >> PlayerBit) != 0 ? BluePlayer : RedPlayer;
        const TBoardGrid position = BoardOf(key, size, crossings);
        int32_t winner = 0;
        ASSERT_NO_FATAL_FAILURE(
            ExpectSameAsSearch(search, analyser, position, size, player, winner));
        redWins += winner == RedPlayer ? 1 : 0;
        ++checked;
    }
    // Both sides win somewhere.
    EXPECT_GT(redWins, 0);
    EXPECT_LT(redWins, checked);
}

TEST_P(WholeGameTree, EqualsTheAnalysisOnRandomPositionsAtSizeFour) {
    constexpr int32_t size = 4;
    std::mt19937 random(static_cast<uint32_t>(GetParam()));
    TGameTreeSearch search(size);
    TPositionAnalyser analyser;
    int32_t checked = 0;
    int32_t withSomeWins = 0;
    while (checked < 400) {
        // 14 to 17 moves of random legal play, with 11 to 8 crossings left for the search.
        TBoardGrid board;
        InitBoard(board, size);
        int32_t player = RedPlayer;
        const int32_t moves = std::uniform_int_distribution<int32_t>(14, 17)(random);
        bool won = false;
        for (int32_t m = 0; m < moves && !won; ++m) {
            std::vector<TGridPoint> free;
            for (const TGridPoint c : InteriorCrossings(size))
                if (Cell(board, c) == Free) free.push_back(c);
            auto pick = std::uniform_int_distribution<std::size_t>(0, free.size() - 1);
            won = RefereeMove(board, size, free[pick(random)], player) == TMoveOutcome::Won;
        }
        if (won) continue;
        int32_t winner = 0;
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsSearch(search, analyser, board, size, player, winner));
        if (winner == player) ++withSomeWins;
        ++checked;
    }
    EXPECT_GT(withSomeWins, 50);
    EXPECT_LT(withSomeWins, checked - 50);
}

INSTANTIATE_TEST_SUITE_P(Shards, WholeGameTree, testing::Range(0, Shards));

TEST(PositionAnalysis, TheFirstPlayerWinsTheStartAtEverySize) {
    for (int32_t size = MinBoardSize; size <= MaxBoardSize; ++size) {
        TBoardGrid board;
        InitBoard(board, size);
        for (const int32_t player : {RedPlayer, BluePlayer}) {
            const TPerfectPlay play = AnalysePosition(board, size, player);
            EXPECT_EQ(play.winner, player) << size;
            EXPECT_FALSE(play.winningMoves.empty()) << size;
        }
    }
}

// Along whole games at the larger sizes, the analyser kept from move to move agrees with a fresh
// one, and each side's graph with the other's.
TEST(PositionAnalysis, KeptFromMoveToMoveAsBuiltAfresh) {
    for (const int32_t size : {5, 7, 10}) {
        for (const TPerfectPlayers perfect : {TPerfectPlayers{}, TPerfectPlayers{false, true}}) {
            uint32_t state = 0;
            const TSelfPlayGame game =
                PlaySelfGame(size, MinStrength, state, FastestKernel(), perfect);
            TBoardGrid board;
            InitBoard(board, size);
            int32_t player = RedPlayer;
            TPositionAnalyser analyser;
            for (const TGridPoint move : game.moves) {
                const TPerfectPlay kept = analyser.Analyse(board, size, player);
                const TPerfectPlay fresh = AnalysePosition(board, size, player);
                ASSERT_EQ(kept.winner, fresh.winner) << size;
                ASSERT_EQ(kept.winningMoves, fresh.winningMoves) << size;
                ASSERT_EQ(analyser.Winner(board, size, player), fresh.winner) << size;
                RefereeMove(board, size, move, player);
            }
        }
    }
}

} // namespace
