#include "computer/move_choice.h"

#include "computer/drops.h"
#include "computer/potential.h"
#include "computer/random.h"
#include "rules/link_geometry.h"

TGridPoint ChooseMove(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                      uint32_t& randomState) {
    return ChooseMove(board, size, player, strength, randomState, FastestKernel());
}

TGridPoint ChooseMove(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                      uint32_t& randomState, TKernel kernel) {
    TBoardGrid moverPotential;
    TBoardGrid opponentPotential;
    TBoardGrid moverDrops;
    TBoardGrid opponentDrops;
    ComputeBothPotentials(board, size, player, strength, moverPotential, opponentPotential, kernel);
    ComputeDrops(moverPotential, size, player, moverDrops);
    ComputeDrops(opponentPotential, size, 3 - player, opponentDrops);
    return ChooseFromDrops(board, size, player, moverDrops, opponentDrops, randomState);
}

TGridPoint ChooseFromDrops(const TBoardGrid& board, int32_t size, int32_t player,
                           const TBoardGrid& moverDrops, const TBoardGrid& opponentDrops,
                           uint32_t& randomState) {
    TGridPoint choice{-1, -1};
    int32_t best = -1;
    for (int32_t x = 0; x <= 2 * size; ++x) {
        for (int32_t y = 0; y <= 2 * size; ++y) {
            if (LinkEnds({x, y}, player).second.x < 0 || Cell(board, x, y) != Free) continue;
            const int32_t score = (Cell(opponentDrops, x, y) + Cell(moverDrops, x, y)) / 1000;
            if (score > best) {
                choice = {x, y};
                best = score;
            } else if (score == best && DrawRandom(randomState, 10) > 5) {
                choice = {x, y};
            }
        }
    }
    return choice;
}
