#pragma once

#include "computer/kernel.h"
#include "rules/board.h"

// The potential of every dot of the player after strength + 1 relaxation sweeps over the
// position. Writes the cells 0 .. 2N + 2 of both coordinates of potential; every other cell
// keeps its value. A strength below 0 leaves those cells cleared. Player 2 runs player 2's
// geometry; any other value runs player 1's, with that value as the mark of the player's links.
// Every kernel gives the same grid.
void ComputePotential(const TBoardGrid& position, int32_t size, int32_t player, int32_t strength,
                      TBoardGrid& potential, TKernel kernel = FastestKernel());
