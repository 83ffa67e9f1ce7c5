/*
 * Runs the usual drop scan first and overrules its pick only when exact analysis lists winning
 * moves without it, rescanning the same drops over those alone.
 */
#include "computer/perfect_choice.h"

#include "computer/move_choice.h"
#include "computer/move_scan.h"

#include <algorithm>

TGridPoint TPerfectChoice::Choose(const TBoardGrid& board, int32_t size, int32_t player,
                                  int32_t strength, uint32_t& randomState, TKernel kernel) {
    const TMoveDrops drops = MoveDrops(board, size, player, strength, kernel);
    // The first scan draws on a copy, so a rejected pick leaves the caller's generator unadvanced.
    uint32_t usualDraws = randomState;
    const TGridPoint usual =
        ChooseFromDrops(board, size, player, drops.mover, drops.opponent, usualDraws);

    const TPerfectPlay play = analyser_.Analyse(board, size, player);
    const std::vector<TGridPoint>& wins = play.winningMoves;
    // With no winning move, lost or already joined, the second scan would find every crossing
    // closed and return (-1, -1).
    if (wins.empty() || std::find(wins.begin(), wins.end(), usual) != wins.end()) {
        randomState = usualDraws;
        return usual;
    }
    // The usual scan with every other crossing closed, from the generator as it stood.
    TBoardGrid winsOnly = board;
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            if (IsCrossing({x, y}) && Cell(board, x, y) == Free) Cell(winsOnly, x, y) = Blocked;
    // Analyse lists only free crossings, so this overwrites no link.
    for (const TGridPoint w : wins) Cell(winsOnly, w) = Free;
    return ChooseFromDrops(winsOnly, size, player, drops.mover, drops.opponent, randomState);
}
