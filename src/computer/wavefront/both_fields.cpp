#include "computer/wavefront/both_fields.h"

#include "computer/potential.h"
#include "computer/wavefront/field_worker.h"
#include "computer/wavefront/kernel_dispatch.h"
#include "computer/wavefront/lane_packing.h"

#include <atomic>
#include <chrono>

namespace {

using TClock = std::chrono::steady_clock;

// The fastest plan on one thread for the kernel and board size. Packed costs one field where
// the others cost two. Above size 5, relaxed together, the fields run until both are settled,
// while apart each stops when it is; with AVX-512 the second field filling the gaps of the
// first gains more than that costs, with AVX2 only on the larger boards, and the portable
// kernel, whose registers do not hold one field, loses more than it gains in spills. Its rows
// are SSE2 on x86-64; arm64, with twice the registers, is not measured and takes the same plan.
//
// Both fields of every move of a whole game, ms (`script/bench --benchmark_filter=/game`, one
// processor of a 2.6 GHz AVX-512 Xeon, medians of 7 interleaved runs, which vary by up to 20%):
//
//   size                 3     4     5     6     7     8     9    10
//   AVX-512  one pass  0.19  0.58  1.69  3.35  7.46  12.5  16.3  20.9
//            one after 0.22  0.64  1.87  3.91  8.94  15.3  20.8  27.1
//            packed    0.12  0.38  1.11
//   AVX2     one pass  0.29  0.95  2.82  5.80  13.3  21.7  27.1  34.2
//            one after 0.29  0.86  2.42  5.19  12.1  20.6  28.1  37.9
//            packed    0.16  0.51  1.50
//   portable one pass  0.63  2.11  6.24  12.3  27.6  47.1  59.2  77.7
//            one after 0.56  1.65  5.07  9.93  24.8  41.7  55.0  72.6
//            packed    0.30  1.00  2.95
TFieldsPlan AlonePlan(TKernel kernel, int32_t size) {
    constexpr int32_t Avx2OnePassFrom = 9;
    if (size <= PackedMaxSize) return TFieldsPlan::Packed;
    switch (kernel) {
    case TKernel::Avx512:
        return TFieldsPlan::OnePass;
    case TKernel::Avx2:
        return size >= Avx2OnePassFrom ? TFieldsPlan::OnePass : TFieldsPlan::OneAfterOther;
    case TKernel::Portable:
        break;
    }
    return TFieldsPlan::OneAfterOther;
}

// When the last pair of fields was done on any thread, in steady clock ticks.
std::atomic<TClock::rep> lastDone{TClock::time_point::min().time_since_epoch().count()};

// A pair asked for within the worker's watch after the last one: in a run of moves such as a
// game between computers, where the worker takes the next field as soon as it is posted. After a
// longer pause the worker sleeps, and waking it costs more than its field saves.
bool InARun() {
    const TClock::time_point last{TClock::duration{lastDone.load(std::memory_order_relaxed)}};
    return last > TClock::now() - WorkerWatch;
}

void NoteDone() {
    lastDone.store(TClock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

// False, having done nothing, when the plan is TwoThreads and another thread has the worker.
bool Relax(TFieldsPlan plan, const TBoardGrid& position, int32_t size, int32_t player,
           int32_t strength, TBoardGrid& mover, TBoardGrid& opponent, TKernel kernel) {
    const int32_t players[2] = {player, Opponent(player)};
    TBoardGrid* fields[2] = {&mover, &opponent};
    const auto one = [&](int32_t n) {
        ComputePotential(position, size, players[n], strength, *fields[n], kernel);
    };
    if (strength < 0 || !PlanFits(plan, size)) plan = TFieldsPlan::OneAfterOther;
    switch (plan) {
    case TFieldsPlan::Packed: {
        TLaneFactors factors;
        TFieldLanes lanes;
        LoadPackedFields(position, size, players[0], players[1], factors, lanes);
        RelaxLanes(kernel, &factors, &lanes, 1, size, int64_t{strength} + 1);
        StorePackedFields(lanes, size, players[0], players[1], mover, opponent);
        return true;
    }
    case TFieldsPlan::OnePass: {
        // Both fields in one pass, each filling the other's gaps.
        TLaneFactors factors[2];
        TFieldLanes lanes[2];
        for (int n = 0; n < 2; ++n)
            LoadLaneField(position, size, players[n] == 2, players[n], factors[n], lanes[n]);
        RelaxLanes(kernel, factors, lanes, 2, size, int64_t{strength} + 1);
        for (int n = 0; n < 2; ++n) StoreLaneField(lanes[n], size, players[n] == 2, *fields[n]);
        return true;
    }
    case TFieldsPlan::TwoThreads:
        return RunOnTwoThreads(one);
    case TFieldsPlan::OneAfterOther:
        break;
    }
    one(0);
    one(1);
    return true;
}

} // namespace

bool PlanFits(TFieldsPlan plan, int32_t size) {
    return plan != TFieldsPlan::Packed || size <= PackedMaxSize;
}

void RelaxBothFieldsBy(TFieldsPlan plan, const TBoardGrid& position, int32_t size, int32_t player,
                       int32_t strength, TBoardGrid& mover, TBoardGrid& opponent, TKernel kernel) {
    if (!Relax(plan, position, size, player, strength, mover, opponent, kernel))
        Relax(TFieldsPlan::OneAfterOther, position, size, player, strength, mover, opponent,
              kernel);
}

void RelaxBothFields(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                     TBoardGrid& mover, TBoardGrid& opponent, TKernel kernel) {
    const TFieldsPlan alone = AlonePlan(kernel, size);
    // Packed fields cost one field's time on one thread, which two threads do not beat (on two
    // processors, at sizes 3 and 5, two threads took 1 to 17% longer with every kernel).
    const bool paired =
        alone != TFieldsPlan::Packed && strength >= 0 && HasSecondProcessor() && InARun() &&
        Relax(TFieldsPlan::TwoThreads, position, size, player, strength, mover, opponent, kernel);
    if (!paired) Relax(alone, position, size, player, strength, mover, opponent, kernel);
    NoteDone();
}
