/*
 * Relaxes both players' fields in one call, so each needs its own grid, then takes their drops and
 * lets the scan pick the move; the kernel is used only for the relaxation.
 */
#include "computer/move_choice.h"

#include "computer/drops.h"
#include "computer/move_scan.h"
#include "computer/wavefront/both_fields.h"

TGridPoint ChooseMove(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                      uint32_t& randomState, TKernel kernel) {
    TBoardGrid moverPotential;
    TBoardGrid opponentPotential;
    TBoardGrid moverDrops;
    TBoardGrid opponentDrops;
    RelaxBothFields(board, size, player, strength, moverPotential, opponentPotential, kernel);
    ComputeDrops(moverPotential, size, player, moverDrops);
    ComputeDrops(opponentPotential, size, Opponent(player), opponentDrops);
    return ChooseFromDrops(board, size, player, moverDrops, opponentDrops, randomState);
}
