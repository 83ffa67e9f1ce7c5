#include "computer/wavefront/both_fields.h"

#include "computer/potential.h"
#include "computer/wavefront/field_worker.h"
#include "computer/wavefront/kernel_dispatch.h"
#include "computer/wavefront/lane_packing.h"

#include <atomic>
#include <chrono>

namespace {

using TClock = std::chrono::steady_clock;

// The faster plan on one thread, as whole games between computers measured it for each kernel
// on one processor. Relaxed together, the fields run until both are settled, while apart each
// stops when it is; the portable kernel gains more from the second field filling the gaps of
// the first than that costs, AVX2 only on the larger boards. AVX-512, not yet measured, keeps
// the pass.
TFieldsPlan AlonePlan(TKernel kernel, int32_t size) {
    if (size <= PackedMaxSize) return TFieldsPlan::Packed;
    constexpr int32_t Avx2OnePassFrom = 9;
    if (kernel == TKernel::Avx2 && size < Avx2OnePassFrom) return TFieldsPlan::OneAfterOther;
    return TFieldsPlan::OnePass;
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
        LoadPackedFields(position, size, players, factors, lanes);
        RelaxLanes(kernel, &factors, &lanes, 1, size, int64_t{strength} + 1);
        StorePackedFields(lanes, size, players, mover, opponent);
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
    const bool paired =
        strength >= 0 && HasSecondProcessor() && InARun() &&
        Relax(TFieldsPlan::TwoThreads, position, size, player, strength, mover, opponent, kernel);
    if (!paired)
        Relax(AlonePlan(kernel, size), position, size, player, strength, mover, opponent, kernel);
    NoteDone();
}
