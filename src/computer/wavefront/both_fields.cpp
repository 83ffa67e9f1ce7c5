#include "computer/wavefront/both_fields.h"

#include "computer/potential.h"
#include "computer/wavefront/field_worker.h"
#include "computer/wavefront/kernel_dispatch.h"
#include "computer/wavefront/lane_packing.h"

void RelaxBothFields(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                     TBoardGrid& mover, TBoardGrid& opponent, TKernel kernel) {
    const int32_t players[2] = {player, Opponent(player)};
    TBoardGrid* fields[2] = {&mover, &opponent};
    if (strength >= 0 && !HasSecondProcessor()) {
        // Alone on one processor: both fields in one pass, each filling the other's gaps.
        TLaneFactors factors[2];
        TFieldLanes lanes[2];
        for (int n = 0; n < 2; ++n)
            LoadLaneField(position, size, players[n] == 2, players[n], factors[n], lanes[n]);
        RelaxLanes(kernel, factors, lanes, 2, size, int64_t{strength} + 1);
        for (int n = 0; n < 2; ++n) StoreLaneField(lanes[n], size, players[n] == 2, *fields[n]);
        return;
    }
    const auto one = [&](int32_t n) {
        ComputePotential(position, size, players[n], strength, *fields[n], kernel);
    };
    if (strength >= 0) {
        RunOnTwoThreads(one);
    } else {
        one(0);
        one(1);
    }
}
