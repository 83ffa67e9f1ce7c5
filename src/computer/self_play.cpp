/*
 * Plays both sides of one game on a single board, each round choosing a move and passing it to the
 * referee, until a move wins or is not placed.
 */
#include "computer/self_play.h"

#include "computer/move_choice.h"
#include "rules/referee.h"

TSelfPlayGame PlaySelfGame(int32_t size, int32_t strength, uint32_t& randomState, TKernel kernel) {
    TSelfPlayGame game;
    InitBoard(game.board, size);
    int32_t player = 1;
    for (;;) {
        const TGridPoint move = ChooseMove(game.board, size, player, strength, randomState, kernel);
        const TMoveOutcome outcome = RefereeMove(game.board, size, move, player);
        // The refused move stays out of the list, and no winner is set here.
        if (outcome == TMoveOutcome::NotPlaced) return game;
        game.moves.push_back(move);
        if (outcome == TMoveOutcome::Won) {
            game.winner = player;
            return game;
        }
    }
}
