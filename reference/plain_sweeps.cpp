/*
 * Relaxes one player's potential field dot by dot, with a single loop for both geometries and both
 * ways of rounding. PlainPotential picks the rounding, then the player picks the geometry, and
 * both become template arguments, so the inner loop tests neither. Cells are reached through
 * PlayerPoint, which maps (a, b) to the grid for that player.
 */
#include "plain_sweeps.h"

#include "rounding.h"
#include "rules/player_axes.h"

#include <cmath>

namespace {

// lrintl follows the current rounding mode, by default to nearest with halves to even: 150 / 100
// and 250 / 100 both give 2.
int32_t LongDoubleQuotient(int32_t d, int32_t k) {
    const long double q = static_cast<long double>(d) / static_cast<long double>(k);
    return static_cast<int32_t>(std::lrintl(q));
}

// `a` runs along the player's goal edges and `b` from its low to its high goal edge.
template <bool Blue, int32_t (*Round)(int32_t, int32_t)>
void Relax(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
           TBoardGrid& potential) {
    const auto at = [](auto& grid, int32_t a, int32_t b) -> decltype(auto) {
        return Cell(grid, PlayerPoint(Blue, a, b));
    };
    const int32_t last = 2 * size;
    for (int32_t a = 0; a <= last + 2; ++a)
        for (int32_t b = 0; b <= last + 2; ++b) at(potential, a, b) = 0;
    if (strength < 0) return;

    const int32_t freeDivisor = 10 * size;
    const auto exchange = [&](int32_t& dot, int32_t& partner, int32_t crossing, bool free) {
        const int32_t d = partner - dot;
        int32_t t;
        if (free)
            t = Round(d, freeDivisor);
        else if (crossing == player)
            t = Round(d, 2);
        else
            return;
        partner -= t;
        dot += t;
    };

    // The 64-bit counter lets the loop end even when strength is the largest int32_t.
    for (int64_t sweep = 0; sweep <= strength; ++sweep) {
        for (int32_t a = 1; a <= last - 1; a += 2) {
            for (int32_t b = 0; b <= last; b += 2) {
                // A reference, so the forward exchange below starts from the value the across
                // exchange has just left in the grid.
                int32_t& dot = at(potential, a, b);
                if (b == 0) dot = 0;
                if (b == last) dot = 1000 * size;
                // Not a slip: a blocked corner (-1) passes potential as a free crossing does,
                // and corners lie only on across crossings, so only there the test is "below 1".
                const int32_t across = at(position, a + 1, b);
                exchange(dot, at(potential, a + 2, b), across, across < 1);
                const int32_t forward = at(position, a, b + 1);
                exchange(dot, at(potential, a, b + 2), forward, forward == 0);
            }
        }
    }
}

// Any player other than 2 gets the first player's geometry, while the number itself is still
// compared with the crossings.
template <int32_t (*Round)(int32_t, int32_t)>
void Relax(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
           TBoardGrid& potential) {
    if (player == 2)
        Relax<true, Round>(position, size, player, strength, potential);
    else
        Relax<false, Round>(position, size, player, strength, potential);
}

} // namespace

void PlainPotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                    TBoardGrid& potential, TRounding rounding) {
    if (rounding == TRounding::Integer)
        Relax<RoundQuotient>(position, size, player, strength, potential);
    else
        Relax<LongDoubleQuotient>(position, size, player, strength, potential);
}
