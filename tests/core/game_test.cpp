#include "computer/strength.h"
#include "game/game.h"
#include "game/self_play.h"
#include "shortest_join.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The board is zeroed first so that every cell has a defined value when whole grids are compared.
TBoardGrid Initial(int32_t size) {
    TBoardGrid board{};
    InitBoard(board, size);
    return board;
}

TEST(Game, BeforeTheFirstGameNothingIsPlayed) {
    TGame game;
    EXPECT_EQ(game.Status(), TGameStatus::NoGame);
    EXPECT_EQ(game.Board(), Initial(MaxBoardSize));
    EXPECT_EQ(game.PlayerToMove(), RedPlayer);
    // The crossing is empty on this board, so the move is refused only because no game is running.
    EXPECT_EQ(game.Play({3, 3}), TMoveOutcome::NotPlaced);
    EXPECT_EQ(game.Board(), Initial(MaxBoardSize));
    EXPECT_FALSE(game.LastMove());
}

// Each row plays its moves in a new game of size 3 and ends in the state given.
struct TGameCase {
    const char* name;
    std::vector<TGridPoint> moves;
    // One outcome for each move, in the same order; the test indexes both lists together.
    std::vector<TMoveOutcome> outcomes;
    TGameStatus status;
    int32_t playerToMove;
    std::optional<TGridPoint> lastMove;
};

// Coordinates run from 0 to 6 at size 3, which puts (8,2) off the lattice. In the last row red's
// links at y = 1, 3 and 5 join rows 0 and 6, so the sixth move is refused although (3,3) is empty.
const TGameCase GameCases[] = {
    {"a move passes the turn",
     {{3, 3}},
     {TMoveOutcome::TurnPassed},
     TGameStatus::Playing,
     BluePlayer,
     TGridPoint{3, 3}},
    {"a taken crossing, a border, a corner and a dot place nothing",
     {{3, 3}, {3, 3}, {2, 0}, {0, 0}, {1, 2}},
     {TMoveOutcome::TurnPassed, TMoveOutcome::NotPlaced, TMoveOutcome::NotPlaced,
      TMoveOutcome::NotPlaced, TMoveOutcome::NotPlaced},
     TGameStatus::Playing,
     BluePlayer,
     TGridPoint{3, 3}},
    {"off the lattice places nothing",
     {{-1, -1}, {8, 2}},
     {TMoveOutcome::NotPlaced, TMoveOutcome::NotPlaced},
     TGameStatus::Playing,
     RedPlayer,
     std::nullopt},
    {"red's chain wins and the game is over",
     {{1, 1}, {5, 1}, {1, 3}, {5, 3}, {1, 5}, {3, 3}},
     {TMoveOutcome::TurnPassed, TMoveOutcome::TurnPassed, TMoveOutcome::TurnPassed,
      TMoveOutcome::TurnPassed, TMoveOutcome::Won, TMoveOutcome::NotPlaced},
     TGameStatus::Won,
     RedPlayer,
     TGridPoint{1, 5}},
};

TEST(Game, PlaysAsTheRefereeSays) {
    for (const TGameCase& c : GameCases) {
        SCOPED_TRACE(c.name);
        TGame game;
        game.Start(3);
        std::vector<TGridPoint> placed;
        for (size_t i = 0; i < c.moves.size(); ++i) {
            int calls = 0;
            // The callback must run once for a placed move, the winning one included, and not at
            // all for a refused one.
            EXPECT_EQ(game.Play(c.moves[i], [&] { ++calls; }), c.outcomes[i]) << "move " << i;
            EXPECT_EQ(calls, c.outcomes[i] == TMoveOutcome::NotPlaced ? 0 : 1);
            if (c.outcomes[i] != TMoveOutcome::NotPlaced) placed.push_back(c.moves[i]);
        }
        EXPECT_EQ(game.Status(), c.status);
        EXPECT_EQ(game.PlayerToMove(), c.playerToMove);
        EXPECT_EQ(game.LastMove(), c.lastMove);
        EXPECT_EQ(game.Moves(), placed);
        // A win does not pass the turn, so the player to move is also the winner.
        EXPECT_EQ(game.Winner(), c.status == TGameStatus::Won
                                     ? std::optional<int32_t>(c.playerToMove)
                                     : std::nullopt);
    }
}

TEST(Game, ANewGameStartsAfreshAndTheGeneratorRunsOn) {
    TGame game(7);
    game.Start(5);
    game.Play(game.ComputerChoice(500));
    game.Play(game.ComputerChoice(500));
    const uint32_t state = game.RandomState();
    game.Start(4);
    EXPECT_EQ(game.Board(), Initial(4));
    EXPECT_EQ(game.PlayerToMove(), RedPlayer);
    EXPECT_TRUE(game.Moves().empty());
    // Start must not reseed: the state left by the two computer choices carries over into the new
    // game.
    EXPECT_EQ(game.RandomState(), state);

    game.Abandon();
    EXPECT_EQ(game.Status(), TGameStatus::NoGame);
    EXPECT_EQ(game.Play({3, 3}), TMoveOutcome::NotPlaced);
}

TEST(Game, AbandoningKeepsAWonGameWon) {
    TGame game;
    game.Start(3);
    for (const TGridPoint move : {TGridPoint{1, 1}, {5, 1}, {1, 3}, {5, 3}, {1, 5}})
        game.Play(move);
    // Unlike a game still in play, a won one keeps its status and its winner here.
    game.Abandon();
    EXPECT_EQ(game.Status(), TGameStatus::Won);
    EXPECT_EQ(game.Winner(), RedPlayer);
}

TEST(Game, IsFreeOnlyOnEmptyCrossingsOfTheBoard) {
    TGame game;
    game.Start(3);
    EXPECT_TRUE(game.IsFree({3, 3}));
    EXPECT_FALSE(game.IsFree({2, 0}));  // a border link
    EXPECT_FALSE(game.IsFree({0, 0}));  // a corner
    // Both coordinates are even, as at a real crossing such as (2,2), so only the range can rule
    // this point out; the same holds for (-2,4).
    EXPECT_FALSE(game.IsFree({8, 8}));  // beyond the board of size 3
    EXPECT_FALSE(game.IsFree({-2, 4})); // left of it
    game.Play({3, 3});
    EXPECT_FALSE(game.IsFree({3, 3}));
}

// The winning chain is the path of the winner's links from one goal edge to the other, without
// the branch at (2, 2) nor red's (5, 5) that touches the bottom edge apart. There is none before
// the win.
TEST(Game, WinningChain) {
    TGame game;
    game.Start(3);
    // Red down the first column, with a branch off it at (2, 2); blue's links apart.
    for (const TGridPoint move :
         std::vector<TGridPoint>{{1, 1}, {5, 1}, {2, 2}, {5, 3}, {1, 3}, {4, 4}, {5, 5}, {3, 3}}) {
        EXPECT_EQ(game.Play(move), TMoveOutcome::TurnPassed);
        EXPECT_TRUE(game.WinningChain().empty());
    }
    ASSERT_EQ(game.Play({1, 5}), TMoveOutcome::Won);
    EXPECT_EQ(game.WinningChain(), (std::vector<TGridPoint>{{1, 1}, {1, 3}, {1, 5}}));
}

// Whole games between computers at every size: the winner's chain is a shortest path edge to
// edge, by the tests' own search, and goes through the winning move.
TEST(Game, WinningChainOfSelfPlayGames) {
    for (int32_t size = MinBoardSize; size <= MaxBoardSize; ++size) {
        uint32_t state = 0;
        for (const int32_t strength : {MinStrength, MinStrength, DefaultStrength, MaxStrength}) {
            SCOPED_TRACE(testing::Message() << "size " << size << " strength " << strength);
            const TSelfPlayGame played = PlaySelfGame(size, strength, state);
            TGame game;
            game.Start(size);
            for (const TGridPoint move : played.moves) game.Play(move);
            ASSERT_EQ(game.Winner(), played.winner);
            const std::vector<TGridPoint> chain = game.WinningChain();
            EXPECT_EQ(ChainFault(game.Board(), size, played.winner, chain), "");
            EXPECT_NE(std::find(chain.begin(), chain.end(), played.moves.back()), chain.end());
        }
    }
}

} // namespace
