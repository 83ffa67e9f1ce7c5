/*
 * Relaxes a potential field for each player by repeated sweeps in place, turns each field into
 * differences at the crossings, and picks the free crossing where the two differences add up
 * highest. BaselineChooseMove drives the steps with one potential grid for both players, so the
 * drops of the first field must be taken before the second relaxation overwrites it. Dots lie two
 * cells apart with a crossing between them, and player 2 has the same scheme with x and y swapped.
 */
#include "baseline.h"

#include "computer/random.h"
#include "rules/link_geometry.h"

#include <cmath>
#include <cstdlib>

namespace {

// Nearest integer to d / k, an exact half to the even one, as the FPU rounds.
int32_t RoundedQuotient(int32_t d, int32_t k) {
    const long double q = static_cast<long double>(d) / static_cast<long double>(k);
    return static_cast<int32_t>(std::lrintl(q));
}

// What one dot gains the other loses, so the pair's sum is kept. At size 10, dots at 0 and 10000
// become 100 and 9900 over a free crossing (divisor 100), and 5000 each over the player's own
// link.
void Exchange(int32_t& dot, int32_t& partner, int32_t crossing, bool free, int32_t player,
              int32_t size) {
    const int32_t d = partner - dot;
    int32_t t;
    if (free)
        t = RoundedQuotient(d, 10 * size);
    else if (crossing == player)
        t = RoundedQuotient(d, 2);
    else
        return;
    partner -= t;
    dot += t;
}

void Clear(TBoardGrid& potential, int32_t size) {
    // The sweeps reach two cells past index 2 * size, so the border up to 2 * size + 2 has to
    // start at 0 too.
    for (int32_t x = 0; x <= 2 * size + 2; ++x)
        for (int32_t y = 0; y <= 2 * size + 2; ++y) Cell(potential, x, y) = 0;
}

void RedPotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                  TBoardGrid& v) {
    Clear(v, size);
    if (strength < 0) return;
    const int32_t last = 2 * size;
    // Strength 0 still makes one sweep; a negative strength has left the cleared grid above.
    for (int32_t sweep = 0; sweep <= strength; ++sweep) {
        for (int32_t x = 1; x <= last - 1; x += 2) {
            for (int32_t y = 0; y <= last; y += 2) {
                // Exchanges with neighbours shift the goal edges, so each visit sets them back
                // before using them.
                if (y == 0) Cell(v, x, y) = 0;
                if (y == last) Cell(v, x, y) = 1000 * size;
                // Across, a cell of -1 conducts like a free one; forward, only 0 does.
                const int32_t across = Cell(position, x + 1, y);
                Exchange(Cell(v, x, y), Cell(v, x + 2, y), across, across < 1, player, size);
                const int32_t forward = Cell(position, x, y + 1);
                Exchange(Cell(v, x, y), Cell(v, x, y + 2), forward, forward == 0, player, size);
            }
        }
    }
}

void BluePotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                   TBoardGrid& v) {
    Clear(v, size);
    if (strength < 0) return;
    const int32_t last = 2 * size;
    for (int32_t sweep = 0; sweep <= strength; ++sweep) {
        // Updates are seen by later visits of the same sweep, so swapping these loops would change
        // the field.
        for (int32_t y = 1; y <= last - 1; y += 2) {
            for (int32_t x = 0; x <= last; x += 2) {
                if (x == 0) Cell(v, x, y) = 0;
                if (x == last) Cell(v, x, y) = 1000 * size;
                const int32_t across = Cell(position, x, y + 1);
                Exchange(Cell(v, x, y), Cell(v, x, y + 2), across, across < 1, player, size);
                const int32_t forward = Cell(position, x + 1, y);
                Exchange(Cell(v, x, y), Cell(v, x + 2, y), forward, forward == 0, player, size);
            }
        }
    }
}

} // namespace

void BaselinePotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                       TBoardGrid& potential) {
    if (player == 2)
        BluePotential(position, size, player, strength, potential);
    else
        RedPotential(position, size, player, strength, potential);
}

void BaselineDrops(const TBoardGrid& potential, int32_t size, int32_t player, TBoardGrid& drops) {
    for (auto& column : drops) column.fill(0);
    const int32_t last = 2 * size;
    if (player == 2) {
        for (int32_t y = 1; y <= last - 1; y += 2) {
            for (int32_t x = 0; x <= last; x += 2) {
                const int32_t here = Cell(potential, x, y);
                // The difference between dots at y and y + 2 belongs to the crossing at y + 1.
                Cell(drops, x, y + 1) = std::abs(Cell(potential, x, y + 2) - here);
                Cell(drops, x + 1, y) = std::abs(Cell(potential, x + 2, y) - here);
            }
        }
        return;
    }
    for (int32_t x = 1; x <= last - 1; x += 2) {
        for (int32_t y = 0; y <= last; y += 2) {
            const int32_t here = Cell(potential, x, y);
            Cell(drops, x + 1, y) = std::abs(Cell(potential, x + 2, y) - here);
            Cell(drops, x, y + 1) = std::abs(Cell(potential, x, y + 2) - here);
        }
    }
}

TGridPoint BaselineChooseMove(const TBoardGrid& board, int32_t size, int32_t player,
                              int32_t strength, uint32_t& randomState) {
    TBoardGrid potential;
    TBoardGrid moverDrops;
    TBoardGrid opponentDrops;
    BaselinePotential(board, size, player, strength, potential);
    BaselineDrops(potential, size, player, moverDrops);
    BaselinePotential(board, size, 3 - player, strength, potential);
    BaselineDrops(potential, size, 3 - player, opponentDrops);

    TGridPoint choice{-1, -1};
    // Scores are never negative, so the first eligible crossing replaces -1; with none, the choice
    // stays {-1, -1}.
    int32_t best = -1;
    for (int32_t x = 0; x <= 2 * size; ++x) {
        for (int32_t y = 0; y <= 2 * size; ++y) {
            if (LinkEnds({x, y}, player).second.x < 0 || Cell(board, x, y) != Free) continue;
            // Whole thousands make near values tie: sums of 2000 and 2999 both score 2. Each tie
            // takes one draw, so the scan order decides which crossing a draw settles.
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
