/*
 * Relaxes the mover's field and then the opponent's into one shared grid, taking the drops of each
 * before it is overwritten, and passes both drop grids to the scan with the caller's generator
 * state.
 */
#include "reference_move.h"

#include "computer/drops.h"
#include "computer/move_scan.h"

TGridPoint PlainChooseMove(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                           uint32_t& randomState, TRounding rounding) {
    TBoardGrid potential;
    TBoardGrid moverDrops;
    TBoardGrid opponentDrops;
    PlainPotential(board, size, player, strength, potential, rounding);
    ComputeDrops(potential, size, player, moverDrops);
    PlainPotential(board, size, Opponent(player), strength, potential, rounding);
    ComputeDrops(potential, size, Opponent(player), opponentDrops);
    return ChooseFromDrops(board, size, player, moverDrops, opponentDrops, randomState);
}
