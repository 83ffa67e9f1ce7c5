#include "computer/potential.h"

#include "computer/field_worker.h"
#include "computer/lane_fields.h"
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

// The sweeps as described, one visit after the other on integers.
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

    for (int64_t sweep = 0; sweep <= strength; ++sweep) {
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

void RelaxField(const TBoardGrid& position, int32_t size, bool blue, int32_t own, int32_t strength,
                TBoardGrid& potential, TKernel kernel) {
    if (kernel == TKernel::Plain) {
        if (blue)
            Relax<true>(position, size, own, strength, potential);
        else
            Relax<false>(position, size, own, strength, potential);
        return;
    }
    TLaneFactors factors;
    TFieldLanes lanes;
    LoadLaneField(position, size, blue, own, factors, lanes);
    if (strength >= 0) RelaxLanes(kernel, &factors, &lanes, 1, size, int64_t{strength} + 1);
    StoreLaneField(lanes, size, blue, potential);
}

} // namespace

void ComputePotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                      TBoardGrid& potential, TKernel kernel) {
    if (player == 2)
        return ComputePotentialBlue(position, size, player, strength, potential, kernel);
    RelaxField(position, size, false, player, strength, potential, kernel);
}

void ComputePotentialBlue(const TBoardGrid& position, int32_t size, int32_t player,
                          int32_t strength, TBoardGrid& potential, TKernel kernel) {
    RelaxField(position, size, true, player, strength, potential, kernel);
}

void ComputeBothPotentials(const TBoardGrid& position, int32_t size, int32_t player,
                           int32_t strength, TBoardGrid& mover, TBoardGrid& opponent,
                           TKernel kernel) {
    const int32_t players[2] = {player, 3 - player};
    TBoardGrid* fields[2] = {&mover, &opponent};
    if (strength >= 0 && kernel != TKernel::Plain && !SecondProcessor()) {
        // Alone on one processor: both fields in one pass, each filling the other's gaps.
        TLaneFactors factors[2];
        TFieldLanes lanes[2];
        for (int n = 0; n < 2; ++n)
            LoadLaneField(position, size, players[n] == 2, players[n], factors[n], lanes[n]);
        RelaxLanes(kernel, factors, lanes, 2, size, int64_t{strength} + 1);
        for (int n = 0; n < 2; ++n) StoreLaneField(lanes[n], size, players[n] == 2, *fields[n]);
        return;
    }
    struct TBoth {
        const TBoardGrid& position;
        int32_t size;
        const int32_t* players;
        int32_t strength;
        TBoardGrid** fields;
        TKernel kernel;
    } both{position, size, players, strength, fields, kernel};
    const auto one = [](void* context, int32_t n) {
        const TBoth& b = *static_cast<const TBoth*>(context);
        RelaxField(b.position, b.size, b.players[n] == 2, b.players[n], b.strength, *b.fields[n],
                   b.kernel);
    };
    if (strength >= 0 && SecondProcessor()) {
        RunOnTwoThreads(one, &both);
    } else {
        one(&both, 0);
        one(&both, 1);
    }
}

void ComputePotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                      TBoardGrid& potential) {
    ComputePotential(position, size, player, strength, potential, FastestKernel());
}

void ComputePotentialBlue(const TBoardGrid& position, int32_t size, int32_t player,
                          int32_t strength, TBoardGrid& potential) {
    ComputePotentialBlue(position, size, player, strength, potential, FastestKernel());
}
