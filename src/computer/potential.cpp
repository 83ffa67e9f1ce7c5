/*
 * Relaxes one player's field on its own: the position is loaded into lanes, swept there and stored
 * back as a grid.
 */
#include "computer/potential.h"

#include "computer/wavefront/kernel_dispatch.h"
#include "computer/wavefront/lane_packing.h"

void ComputePotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                      TBoardGrid& potential, TKernel kernel) {
    TLaneFactors factors;
    TFieldLanes lanes;
    LoadLaneField(position, size, player == 2, player, factors, lanes);
    // Widened before adding 1, so the largest int32_t strength cannot overflow.
    if (strength >= 0) RelaxLanes(kernel, &factors, &lanes, 1, size, int64_t{strength} + 1);
    StoreLaneField(lanes, size, player == 2, potential);
}
