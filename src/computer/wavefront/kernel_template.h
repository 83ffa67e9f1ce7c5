#pragma once

// The relaxation of one or two fields in wavefront order, written once for any 16-lane float
// vector. Only the kernel files include this, each compiled for its own instruction set, and
// everything here is a template on their Ops, so no code is shared between them.
//
// The visit of dot (i, j) in sweep s runs at step 3s + 2i + j. Any two visits that touch a
// common cell then run in the order of the plain sweeps, and the visits of one step touch
// disjoint cells: at step t, the columns i = c (mod 3) visit the rows j = t + c (mod 3), which
// is block [(t + c) % 3][c] of the lanes, each lane in its own sweep. Steps go in rounds of
// three, so every block keeps its register. A round is full when every lane's sweep lies in
// 0 .. S - 1; the rounds before and after mask the lanes outside.
//
// Potentials are whole numbers in 0 .. 10000 and stay exact in floats. The rounded share
// round(d * factor) is formed as SnapAt + d * factor on a grid of 1/1024, which turns every
// quotient that is an exact half into that half and leaves every other one on its side of the
// nearest half, then rounded to an integer by adding RoundAt - SnapAt in the nearest-even mode.
#include "computer/wavefront/lane_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

template <class Ops> struct TWavefront {
    using Vec = typename Ops::Vec;

    static constexpr float SnapAt = 12288.0f;     // 1.5 * 2^13, where the spacing is 1/1024
    static constexpr float RoundAt = 12582912.0f; // 1.5 * 2^23, where the spacing is 1
    static constexpr int64_t RampRounds = 11;     // 2i + j reaches 33 in the padded lanes
    static constexpr int64_t QuietRounds = 12;    // the sweeps of a round's lanes span 12
    static constexpr int64_t ProbeRounds = QuietRounds + 2;
    static constexpr int64_t PeriodRounds = 64;

    // RoundAt + round(d * factor).
    static Vec Rounded(Vec d, Vec factor) {
        const Vec snapped = Ops::MulAdd(d, factor, Ops::Broadcast(SnapAt));
        return Ops::Add(snapped, Ops::Broadcast(RoundAt - SnapAt));
    }

    // Lanes whose sweep at this step lies in 0 .. S - 1.
    struct TWindow {
        float step;                    // 3r + u
        float oldest;                  // step - 3(S - 1)
        const float (*offsets)[3][16]; // [u][c]: 2i + j of every lane
    };

    // Ramp rounds mask the lanes outside the sweeps. Save rounds also keep what every visit
    // leaves in its dot, which is that dot's value at the end of its sweep, and Compare rounds
    // also note where that differs from the sweep before.
    enum TRound { Ramp, Full, Save, Compare };

    // Block [rho][c] holds edge dots only where rho is 0 or N mod 3.
    template <int U, int C, int EdgeRho, TRound Kind, bool Short>
    [[gnu::always_inline]] static void Visit(Vec (&v)[3][3], Vec (&ends)[3][3],
                                             const TLaneFactors& f, Vec& changed,
                                             const TWindow& w) {
        constexpr int Rho = (U + C) % 3;
        constexpr bool Edges = Rho == 0 || Rho == EdgeRho;
        Vec across = Ops::Load(f.across[Rho][C]);
        Vec forward = Ops::Load(f.forward[Rho][C]);
        Vec edge = Ops::Broadcast(0.0f);
        if constexpr (Edges) edge = Ops::Load(f.edge[Rho][C]);
        if constexpr (Kind == Ramp) {
            const Vec offset = Ops::Load(w.offsets[U][C]);
            const Vec active = Ops::And(Ops::LessEqual(offset, Ops::Broadcast(w.step)),
                                        Ops::LessEqual(Ops::Broadcast(w.oldest), offset));
            across = Ops::And(active, across);
            forward = Ops::And(active, forward);
            edge = Ops::And(active, edge);
        }

        Vec dot = v[Rho][C];
        if constexpr (Edges) dot = Ops::Select(edge, Ops::Load(f.set[Rho][C]), dot);
        // Column i + 1 of class 2 is class 0 one lane group on, and row j + 1 of residue 2 is
        // residue 0 one lane on in the same group of four. The lanes that wrap round have no
        // exchange that way: column 11 and row 11 lie beyond the last dots (i < N, j <= N), so
        // their factors are 0 and they hand back the partner as they took it.
        Vec a = C < 2 ? v[Rho][C + 1] : Ops::NextColumn(v[Rho][0]);
        Vec b = Rho < 2 ? v[Rho + 1][C] : Ops::NextRow(v[0][C]);

        const Vec round = Ops::Broadcast(RoundAt);
        const Vec ua = Rounded(Ops::Sub(a, dot), across);
        const Vec ta = Ops::Sub(ua, round);
        a = Ops::Sub(a, ta);
        if constexpr (Short) {
            // The same sums regrouped so that fewer of them wait on each other: every
            // intermediate is a whole number below 2^24.
            const Vec high = Ops::Add(b, round);
            const Vec ub = Rounded(Ops::Sub(Ops::Sub(high, dot), ua), forward);
            b = Ops::Sub(high, ub);
            v[Rho][C] = Ops::Add(Ops::Sub(Ops::Add(dot, ta), round), ub);
        } else {
            dot = Ops::Add(dot, ta);
            const Vec tb = Ops::Sub(Rounded(Ops::Sub(b, dot), forward), round);
            b = Ops::Sub(b, tb);
            v[Rho][C] = Ops::Add(dot, tb);
        }

        if constexpr (C < 2)
            v[Rho][C + 1] = a;
        else
            v[Rho][0] = Ops::PreviousColumn(a);
        if constexpr (Rho < 2)
            v[Rho + 1][C] = b;
        else
            v[0][C] = Ops::PreviousRow(b);
        if constexpr (Kind == Compare)
            changed = Ops::Or(changed, Ops::Xor(v[Rho][C], ends[Rho][C]));
        if constexpr (Kind == Save || Kind == Compare) ends[Rho][C] = v[Rho][C];
    }

    // The nine blocks of each field.
    template <std::size_t Fields> struct TBlocks { Vec b[Fields][3][3]; };
    template <std::size_t Fields> struct TState {
        TBlocks<Fields> v;
        TBlocks<Fields> ends; // what the last Save or Compare round left in every dot
    };

    template <std::size_t Fields, int EdgeRho, TRound Kind, int U>
    [[gnu::always_inline]] static void Step(TState<Fields>& state, const TLaneFactors* f,
                                            Vec& changed, TWindow w) {
        // One field alone waits on its chains; two in one pass hide them behind each other.
        constexpr bool ShortChains = Fields == 1 && Ops::ShortChains;
        w.step += static_cast<float>(U);
        w.oldest += static_cast<float>(U);
#pragma GCC unroll 2
        for (std::size_t n = 0; n < Fields; ++n)
            Visit<U, 0, EdgeRho, Kind, ShortChains>(state.v.b[n], state.ends.b[n], f[n], changed,
                                                    w);
#pragma GCC unroll 2
        for (std::size_t n = 0; n < Fields; ++n)
            Visit<U, 1, EdgeRho, Kind, ShortChains>(state.v.b[n], state.ends.b[n], f[n], changed,
                                                    w);
#pragma GCC unroll 2
        for (std::size_t n = 0; n < Fields; ++n)
            Visit<U, 2, EdgeRho, Kind, ShortChains>(state.v.b[n], state.ends.b[n], f[n], changed,
                                                    w);
    }

    template <std::size_t Fields, int EdgeRho, TRound Kind>
    static Vec RunRound(TState<Fields>& state, const TLaneFactors* f, const TWindow& w) {
        Vec changed = Ops::Broadcast(0.0f);
        Step<Fields, EdgeRho, Kind, 0>(state, f, changed, w);
        Step<Fields, EdgeRho, Kind, 1>(state, f, changed, w);
        Step<Fields, EdgeRho, Kind, 2>(state, f, changed, w);
        return changed;
    }

    // Full rounds on a copy of the blocks, which stays in registers as far as they go; the
    // state itself, whose address the other rounds take, would go through memory every round.
    template <std::size_t Fields, int EdgeRho>
    static void RunFullRounds(TState<Fields>& state, const TLaneFactors* f, int64_t rounds) {
        TState<Fields> local;
        local.v = state.v; // Full rounds leave the ends alone
        for (int64_t r = 0; r < rounds; ++r) RunRound<Fields, EdgeRho, Full>(local, f, TWindow{});
        state.v = local.v;
    }

    // Compare rounds on a copy of the state in the same way, until `quiet` reaches QuietRounds;
    // whether it did.
    template <std::size_t Fields, int EdgeRho>
    static bool RunCompareRounds(TState<Fields>& state, const TLaneFactors* f, int64_t rounds,
                                 int64_t& quiet) {
        TState<Fields> local = state;
        bool settled = false;
        for (int64_t r = 0; r < rounds && !settled; ++r) {
            const Vec changed = RunRound<Fields, EdgeRho, Compare>(local, f, TWindow{});
            quiet = Ops::Any(changed) ? 0 : quiet + 1;
            settled = quiet == QuietRounds;
        }
        state = local;
        return settled;
    }

    // Stops early once a whole sweep changed nothing, as every later one would change nothing
    // either. A lane's visit in round r belongs to sweep r - k for its own k in 0 .. 11, so
    // when twelve Compare rounds in a row find every dot as the round before left it, some
    // sweep ended each cell as the sweep before it did, and the ends kept are the result.
    // Only the last ProbeRounds of every PeriodRounds look, which finds it a little later and
    // costs less.
    template <std::size_t Fields, int EdgeRho>
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): one loop nest, told above
    static void Relax(const TLaneFactors* f, TFieldLanes* lanes, int64_t sweeps) {
        TState<Fields> state;
        for (std::size_t n = 0; n < Fields; ++n)
            for (int rho = 0; rho < 3; ++rho)
                for (int c = 0; c < 3; ++c)
                    state.v.b[n][rho][c] = state.ends.b[n][rho][c] =
                        Ops::Load(lanes[n].block[rho][c]);

        alignas(64) float offsets[3][3][16];
        for (int u = 0; u < 3; ++u)
            for (int c = 0; c < 3; ++c)
                for (int lane = 0; lane < 16; ++lane) {
                    const int row = lane / 4;
                    offsets[u][c][lane] =
                        static_cast<float>(2 * (3 * row + c) + 3 * (lane % 4) + (u + c) % 3);
                }

        const int64_t s = sweeps;
        const int64_t last = s - 1 + RampRounds; // its first step is 3(S - 1) + 33
        // Offsets lie in 0 .. 33, so bounds far outside compare the same when clamped and stay
        // exact in floats.
        const auto bound = [](int64_t x) {
            return static_cast<float>(x < -1000 ? -1000 : x > 1000 ? 1000 : x);
        };
        const auto window = [&](int64_t r) {
            return TWindow{bound(3 * r), bound(3 * r - 3 * (s - 1)), offsets};
        };
        const auto store = [&](const TBlocks<Fields>& from) {
            for (std::size_t n = 0; n < Fields; ++n)
                for (int rho = 0; rho < 3; ++rho)
                    for (int c = 0; c < 3; ++c)
                        Ops::Store(lanes[n].block[rho][c], from.b[n][rho][c]);
        };

        int64_t r = 0;
        for (; r < RampRounds && r <= last; ++r)
            RunRound<Fields, EdgeRho, Ramp>(state, f, window(r));
        int64_t quiet = 0;
        for (; r <= s - 2; ++r) {
            const int64_t phase = r % PeriodRounds;
            if (phase < PeriodRounds - ProbeRounds) {
                const int64_t full = std::min(PeriodRounds - ProbeRounds - phase, s - 1 - r);
                RunFullRounds<Fields, EdgeRho>(state, f, full);
                r += full - 1;
            } else if (phase == PeriodRounds - ProbeRounds) {
                RunRound<Fields, EdgeRho, Save>(state, f, window(r));
                quiet = 0;
            } else {
                const int64_t compares = std::min(PeriodRounds - phase, s - 1 - r);
                if (RunCompareRounds<Fields, EdgeRho>(state, f, compares, quiet))
                    return store(state.ends);
                r += compares - 1;
            }
        }
        for (; r <= last; ++r) RunRound<Fields, EdgeRho, Ramp>(state, f, window(r));
        store(state.v);
    }

    template <std::size_t Fields>
    static void Relax(const TLaneFactors* f, TFieldLanes* lanes, int32_t size, int64_t sweeps) {
        switch (size % 3) {
        case 0:
            return Relax<Fields, 0>(f, lanes, sweeps);
        case 1:
            return Relax<Fields, 1>(f, lanes, sweeps);
        default:
            return Relax<Fields, 2>(f, lanes, sweeps);
        }
    }

    static void RelaxFields(const TLaneFactors* f, TFieldLanes* lanes, int32_t fields, int32_t size,
                            int64_t sweeps) {
        if (fields == 2)
            Relax<2>(f, lanes, size, sweeps);
        else
            Relax<1>(f, lanes, size, sweeps);
    }

    static void RoundShares(const float* d, const float* factor, float* share, int32_t n) {
        for (int32_t i = 0; i < n; i += 16) {
            alignas(64) float a[16];
            alignas(64) float b[16];
            alignas(64) float out[16];
            for (int lane = 0; lane < 16; ++lane) {
                a[lane] = d[i + lane];
                b[lane] = factor[i + lane];
            }
            const Vec t = Ops::Sub(Rounded(Ops::Load(a), Ops::Load(b)), Ops::Broadcast(RoundAt));
            Ops::Store(out, t);
            for (int lane = 0; lane < 16; ++lane) share[i + lane] = out[lane];
        }
    }
};
