#include "computer/self_play.h"

#include "computer/move_choice.h"
#include "rules/connection.h"
#include "rules/link_geometry.h"

TSelfPlayGame PlaySelfGame(int32_t size, int32_t strength, uint32_t& randomState) {
    TSelfPlayGame game;
    InitBoard(game.board, size);
    int32_t player = 1;
    for (;;) {
        const TGridPoint move = ChooseMove(game.board, size, player, strength, randomState);
        if (!IsInteriorCrossing(move, size) || Cell(game.board, move) != Free) return game;
        Cell(game.board, move) = player;
        game.moves.push_back(move);
        if (HasConnected(game.board, size, LinkEnds(move, player).first, player)) {
            game.winner = player;
            return game;
        }
        player = 3 - player;
    }
}
