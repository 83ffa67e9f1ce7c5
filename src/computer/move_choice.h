#pragma once

#include "computer/kernel.h"
#include "rules/board.h"

#include <cstdint>

// The crossing that the computer plays for the player: the free crossing with the best
// combined drop of both players, ties settled by draws from the generator. (-1, -1) when no
// crossing is free. Every kernel makes the same choice; without one, the fastest runs.
TGridPoint ChooseMove(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                      uint32_t& randomState);
TGridPoint ChooseMove(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                      uint32_t& randomState, TKernel kernel);

// The scan of a move: the free crossing with the best score from both players' drops.
TGridPoint ChooseFromDrops(const TBoardGrid& board, int32_t size, int32_t player,
                           const TBoardGrid& moverDrops, const TBoardGrid& opponentDrops,
                           uint32_t& randomState);
