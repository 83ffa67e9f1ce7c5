#include "computer/move_choice.h"
#include "computer/perfect_choice.h"
#include "computer/position_analysis.h"
#include "computer/strength.h"
#include "game/self_play.h"
#include "rules/referee.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

bool Contains(const std::vector<TGridPoint>& moves, TGridPoint move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

// Along games of the usual computer, the perfect choice in each position beside the usual one:
// the usual move and the same draws when that move wins or nothing wins, else a winning move.
TEST(PerfectChoice, TheUsualMoveUnlessAnotherWins) {
    int32_t others = 0;
    for (const int32_t size : {4, 7, 10}) {
        uint32_t gameState = 0;
        const TSelfPlayGame game = PlaySelfGame(size, MinStrength, gameState);
        TBoardGrid board;
        InitBoard(board, size);
        int32_t player = RedPlayer;
        uint32_t state = 0;
        TPerfectChoice perfect;
        for (const TGridPoint move : game.moves) {
            uint32_t usualState = state;
            uint32_t perfectState = state;
            const TGridPoint usual = ChooseMove(board, size, player, MinStrength, usualState);
            const TGridPoint chosen =
                perfect.Choose(board, size, player, MinStrength, perfectState);
            const TPerfectPlay play = AnalysePosition(board, size, player);
            if (play.winningMoves.empty() || Contains(play.winningMoves, usual)) {
                ASSERT_EQ(chosen, usual) << size;
                ASSERT_EQ(perfectState, usualState) << size;
            } else {
                ASSERT_TRUE(Contains(play.winningMoves, chosen)) << size;
                // Asked again from the same state, the same move.
                uint32_t again = state;
                ASSERT_EQ(perfect.Choose(board, size, player, MinStrength, again), chosen);
                ++others;
            }
            state = usualState;
            RefereeMove(board, size, move, player);
        }
    }
    // The usual computer lets a win go somewhere in these games.
    EXPECT_GT(others, 0);
}

// A perfect player 1 wins every game, each of its moves a winning one; a perfect player 2 wins
// exactly the games where player 1 let its win go.
TEST(PerfectChoice, APerfectPlayerWinsEveryGameThatCanBeWon) {
    for (int32_t size = MinBoardSize; size <= 6; ++size) {
        for (const int32_t strength : {MinStrength, MaxStrength}) {
            uint32_t redState = 0;
            uint32_t blueState = 0;
            for (int32_t g = 0; g < 3; ++g) {
                SCOPED_TRACE(testing::Message()
                             << "size " << size << " strength " << strength << " game " << g);
                const TSelfPlayGame red =
                    PlaySelfGame(size, strength, redState, FastestKernel(), {true, false});
                EXPECT_EQ(red.winner, RedPlayer);
                const TSelfPlayGame blue =
                    PlaySelfGame(size, strength, blueState, FastestKernel(), {false, true});
                TBoardGrid board;
                InitBoard(board, size);
                int32_t player = RedPlayer;
                bool slipped = false;
                TPositionAnalyser analyser;
                for (const TGridPoint move : blue.moves) {
                    if (RefereeMove(board, size, move, player) != TMoveOutcome::TurnPassed) break;
                    if (player == BluePlayer)
                        slipped = slipped || analyser.Winner(board, size, player) == BluePlayer;
                }
                EXPECT_EQ(blue.winner, slipped ? BluePlayer : RedPlayer);
            }
        }
    }
}

} // namespace
