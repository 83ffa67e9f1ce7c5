#include "game/self_play.h"

#include "game/game.h"

TSelfPlayGame PlaySelfGame(int32_t size, int32_t strength, uint32_t& randomState, TKernel kernel) {
    TGame game(randomState);
    game.Start(size);
    // The game ends with a win, or if a move could not be placed.
    for (TMoveOutcome outcome = TMoveOutcome::TurnPassed; outcome == TMoveOutcome::TurnPassed;)
        outcome = game.Play(game.ComputerChoice(strength, kernel));
    randomState = game.RandomState();
    return {game.Moves(), game.Winner().value_or(0), game.Board()};
}
