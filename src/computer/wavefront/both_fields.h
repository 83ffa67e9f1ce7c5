#pragma once

#include "computer/kernel.h"
#include "rules/board.h"

// How the two fields of a move are relaxed: together in one pass on this thread, one after the
// other on this thread, one on this thread and one on the worker at the same time, or on a
// small board side by side in the lanes of one field, as one field is relaxed.
enum class TFieldsPlan { OnePass, OneAfterOther, TwoThreads, Packed };

// Whether the plan can relax the fields of a board of this size: Packed only up to size 5.
bool PlanFits(TFieldsPlan plan, int32_t size);

// The fields of the player (1 or 2) and of the opponent on one position, as ComputePotential
// gives them. Packed on boards up to size 5; on larger ones on two threads when a second
// processor is there and the worker is likely to take its field at once, else on this thread
// alone, in the way faster there for the kernel.
void RelaxBothFields(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                     TBoardGrid& mover, TBoardGrid& opponent, TKernel kernel);

// The same fields by the given plan, for the benchmark and the tests; TwoThreads runs both on
// this thread should another thread be using the worker, and Packed on a board too large for it
// one after the other.
void RelaxBothFieldsBy(TFieldsPlan plan, const TBoardGrid& position, int32_t size, int32_t player,
                       int32_t strength, TBoardGrid& mover, TBoardGrid& opponent, TKernel kernel);
