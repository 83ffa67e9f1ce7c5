#include "computer/strength.h"
#include "game/self_play.h"
#include "rules/connection.h"
#include "rules/link_geometry.h"

#include <gtest/gtest.h>

namespace {

// Dots of the player: red dots have x odd, blue dots x even.
std::vector<TGridPoint> DotsOf(int32_t player, int32_t size) {
    std::vector<TGridPoint> dots;
    for (int32_t x = 0; x <= 2 * size; ++x)
        for (int32_t y = 0; y <= 2 * size; ++y)
            if (!IsCrossing({x, y}) && x % 2 == (player == 1 ? 1 : 0)) dots.push_back({x, y});
    return dots;
}

void CheckGame(const TSelfPlayGame& game, int32_t size) {
    ASSERT_TRUE(game.winner == 1 || game.winner == 2) << "size " << size;
    ASSERT_FALSE(game.moves.empty());
    EXPECT_LE(static_cast<int32_t>(game.moves.size()), 2 * size * size - 2 * size + 1);
    // Player 1 moves first, so the winner made the last move.
    EXPECT_EQ(game.moves.size() % 2 == 1, game.winner == 1);

    TBoardGrid replay;
    InitBoard(replay, size);
    int32_t player = 1;
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const TGridPoint m = game.moves[i];
        ASSERT_TRUE(IsInteriorCrossing(m, size));
        ASSERT_EQ(Cell(replay, m), Free) << "move " << i << " on a taken crossing";
        Cell(replay, m) = player;
        const bool joined = HasConnected(replay, size, LinkEnds(m, player).first, player);
        EXPECT_EQ(joined, i + 1 == game.moves.size()) << "only the last move may win";
        player = Opponent(player);
    }
    EXPECT_EQ(replay, game.board);

    // The winning network, found from the last link, is confirmed from every one of its dots;
    // the loser joins its edges from none of its dots.
    TWalkState network;
    network.player = game.winner;
    WalkLinks(replay, size, LinkEnds(game.moves.back(), game.winner).first, network);
    int entered = 0;
    for (const TGridPoint dot : DotsOf(game.winner, size)) {
        if (Cell(network.visited, dot) == 0) continue;
        ++entered;
        EXPECT_TRUE(HasConnected(replay, size, dot, game.winner));
    }
    EXPECT_GE(entered, size + 1);
    for (const TGridPoint dot : DotsOf(Opponent(game.winner), size))
        EXPECT_FALSE(HasConnected(replay, size, dot, Opponent(game.winner)));
}

TEST(SelfPlay, EveryGameHasExactlyOneWinner) {
    for (int32_t size = MinBoardSize; size <= MaxBoardSize; ++size) {
        uint32_t state = 0;
        for (const int32_t strength : {MinStrength, MinStrength, DefaultStrength}) {
            SCOPED_TRACE(testing::Message() << "size " << size << " strength " << strength);
            CheckGame(PlaySelfGame(size, strength, state), size);
        }
    }
}

} // namespace
