/*
 * Picks the computer's move by relaxing both players' potential fields, turning each into drops
 * and scanning their sum; only the scan advances randomState.
 */
#include "computer/move_choice.h"

#include "computer/drops.h"
#include "computer/move_scan.h"
#include "computer/wavefront/both_fields.h"

TGridPoint ChooseMove(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                      uint32_t& randomState, TKernel kernel) {
    const TMoveDrops drops = MoveDrops(board, size, player, strength, kernel);
    return ChooseFromDrops(board, size, player, drops.mover, drops.opponent, randomState);
}

TMoveDrops MoveDrops(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                     TKernel kernel) {
    TBoardGrid moverPotential;
    TBoardGrid opponentPotential;
    RelaxBothFields(board, size, player, strength, moverPotential, opponentPotential, kernel);
    // Needs no initial value, since ComputeDrops zeroes every cell before writing.
    TMoveDrops drops;
    ComputeDrops(moverPotential, size, player, drops.mover);
    // This field follows the opponent's axes; passing the mover here would difference the wrong
    // dots.
    ComputeDrops(opponentPotential, size, Opponent(player), drops.opponent);
    return drops;
}
