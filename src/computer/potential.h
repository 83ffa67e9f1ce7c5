#pragma once

#include "computer/kernel.h"
#include "rules/board.h"

constexpr int32_t MinStrength = 500;
constexpr int32_t MaxStrength = 4000;
constexpr int32_t DefaultStrength = 2500;

// The potential of every dot of the player after strength + 1 relaxation sweeps over the
// position. Writes the cells 0 .. 2N + 2 of both coordinates of potential; every other cell
// keeps its value. A strength below 0 leaves those cells cleared. Player 2 goes to
// ComputePotentialBlue; any other value runs the computation for player 1. Every kernel gives
// the same grid; without one, the fastest runs.
void ComputePotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                      TBoardGrid& potential);
void ComputePotentialBlue(const TBoardGrid& position, int32_t size, int32_t player,
                          int32_t strength, TBoardGrid& potential);
void ComputePotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                      TBoardGrid& potential, TKernel kernel);
void ComputePotentialBlue(const TBoardGrid& position, int32_t size, int32_t player,
                          int32_t strength, TBoardGrid& potential, TKernel kernel);

// The fields of the player (1 or 2) and of the opponent on one position, computed together.
void ComputeBothPotentials(const TBoardGrid& position, int32_t size, int32_t player,
                           int32_t strength, TBoardGrid& mover, TBoardGrid& opponent,
                           TKernel kernel = FastestKernel());
