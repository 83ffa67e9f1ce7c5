#include "computer/potential.h"

#include "computer/rounding.h"

namespace {

// Both players' computations are one with x and y exchanged. Here `a` runs along the goal
// edges (player 1: x) and `b` from the low to the high goal edge (player 1: y).
template <bool Blue> struct Axes {
    static int32_t& at(TBoardGrid& g, int32_t a, int32_t b) {
        return Blue ? Cell(g, b, a) : Cell(g, a, b);
    }
    static int32_t at(const TBoardGrid& g, int32_t a, int32_t b) {
        return Blue ? Cell(g, b, a) : Cell(g, a, b);
    }
};

template <bool Blue>
void Relax(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
           TBoardGrid& potential) {
    using A = Axes<Blue>;
    const int32_t last = 2 * size;
    for (int32_t a = 0; a <= last + 2; ++a)
        for (int32_t b = 0; b <= last + 2; ++b) A::at(potential, a, b) = 0;
    if (strength < 0) return;

    const int32_t freeDivisor = 10 * size;
    const auto exchange = [&](int32_t& dot, int32_t& partner, int32_t crossing, bool free) {
        const int32_t d = partner - dot;
        int32_t t;
        if (free)
            t = RoundQuotient(d, freeDivisor);
        else if (crossing == player)
            t = RoundQuotient(d, 2);
        else
            return;
        partner -= t;
        dot += t;
    };

    for (int32_t sweep = 0; sweep <= strength; ++sweep) {
        for (int32_t a = 1; a <= last - 1; a += 2) {
            for (int32_t b = 0; b <= last; b += 2) {
                int32_t& dot = A::at(potential, a, b);
                if (b == 0) dot = 0;
                if (b == last) dot = 1000 * size;
                const int32_t across = A::at(position, a + 1, b);
                exchange(dot, A::at(potential, a + 2, b), across, across < 1);
                const int32_t forward = A::at(position, a, b + 1);
                exchange(dot, A::at(potential, a, b + 2), forward, forward == 0);
            }
        }
    }
}

} // namespace

void ComputePotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                      TBoardGrid& potential) {
    if (player == 2) return ComputePotentialBlue(position, size, player, strength, potential);
    Relax<false>(position, size, player, strength, potential);
}

void ComputePotentialBlue(const TBoardGrid& position, int32_t size, int32_t player,
                          int32_t strength, TBoardGrid& potential) {
    Relax<true>(position, size, player, strength, potential);
}
