#include "game/self_play.h"

#include "computer/perfect_choice.h"
#include "game/game.h"

TSelfPlayGame PlaySelfGame(int32_t size, int32_t strength, uint32_t& randomState, TKernel kernel,
                           TPerfectPlayers perfect) {
    TGame game(randomState);
    game.Start(size);
    // One for both perfect players: it keeps each player's graph, whoever is to move.
    TPerfectChoice perfectChoice;
    // The game ends with a win, or if a move could not be placed.
    for (TMoveOutcome outcome = TMoveOutcome::TurnPassed; outcome == TMoveOutcome::TurnPassed;) {
        const bool red = game.PlayerToMove() == RedPlayer;
        outcome = game.Play((red ? perfect.red : perfect.blue)
                                ? game.PerfectChoice(perfectChoice, strength, kernel)
                                : game.ComputerChoice(strength, kernel));
    }
    randomState = game.RandomState();
    return {game.Moves(), game.Winner().value_or(0), game.Board()};
}
