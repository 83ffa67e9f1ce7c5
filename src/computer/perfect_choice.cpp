#include "computer/perfect_choice.h"

#include "computer/drops.h"
#include "computer/move_scan.h"
#include "computer/wavefront/both_fields.h"

#include <algorithm>

TGridPoint TPerfectChoice::Choose(const TBoardGrid& board, int32_t size, int32_t player,
                                  int32_t strength, uint32_t& randomState, TKernel kernel) {
    TBoardGrid moverPotential;
    TBoardGrid opponentPotential;
    TBoardGrid moverDrops;
    TBoardGrid opponentDrops;
    RelaxBothFields(board, size, player, strength, moverPotential, opponentPotential, kernel);
    ComputeDrops(moverPotential, size, player, moverDrops);
    ComputeDrops(opponentPotential, size, Opponent(player), opponentDrops);
    uint32_t usualDraws = randomState;
    const TGridPoint usual =
        ChooseFromDrops(board, size, player, moverDrops, opponentDrops, usualDraws);

    const TPerfectPlay play = analyser_.Analyse(board, size, player);
    const std::vector<TGridPoint>& wins = play.winningMoves;
    if (wins.empty() || std::find(wins.begin(), wins.end(), usual) != wins.end()) {
        randomState = usualDraws;
        return usual;
    }
    // The usual scan with every other crossing closed, from the generator as it stood.
    TBoardGrid winsOnly = board;
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            if (IsCrossing({x, y}) && Cell(board, x, y) == Free) Cell(winsOnly, x, y) = Blocked;
    for (const TGridPoint w : wins) Cell(winsOnly, w) = Free;
    return ChooseFromDrops(winsOnly, size, player, moverDrops, opponentDrops, randomState);
}
