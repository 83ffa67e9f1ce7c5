#include "computer/move_scan.h"

#include "computer/random.h"
#include "rules/link_geometry.h"

TGridPoint ChooseFromDrops(const TBoardGrid& board, int32_t size, int32_t player,
                           const TBoardGrid& moverDrops, const TBoardGrid& opponentDrops,
                           uint32_t& randomState) {
    TGridPoint choice{-1, -1};
    int32_t best = -1;
    for (int32_t x = 0; x <= 2 * size; ++x) {
        for (int32_t y = 0; y <= 2 * size; ++y) {
            if (LinkEnds({x, y}, player).second.x < 0 || Cell(board, x, y) != Free) continue;
            // Whole thousands of the combined drop, rounded down: crossings whose drops differ
            // by less than that mostly tie, and the draws vary the play among them.
            const int32_t score = (Cell(opponentDrops, x, y) + Cell(moverDrops, x, y)) / 1000;
            if (score > best) {
                choice = {x, y};
                best = score;
            } else if (score == best && DrawRandom(randomState, 10) > 5) {
                // A tie replaces the choice on a draw of 6 to 9, four times in ten, which
                // favours crossings late in the scan; the games played rest on these draws.
                choice = {x, y};
            }
        }
    }
    return choice;
}
