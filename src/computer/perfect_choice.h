#pragma once

#include "computer/kernel.h"
#include "computer/position_analysis.h"
#include "rules/board.h"

#include <cstdint>

// The computer that never lets a won game go. For the player to move it plays a winning move
// whenever the player has one, and otherwise the computer's usual move, so that a slip of the
// opponent is still punished. Among winning moves it takes the usual move when that wins, else
// the one the usual scan picks when only winning crossings are free: the best combined drop,
// ties drawn from the generator as usual. The same position and generator give the same move.
// It keeps its analysis from one move to the next (see TPositionAnalyser).
class TPerfectChoice {
  public:
    // (-1, -1) when no crossing is free.
    TGridPoint Choose(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                      uint32_t& randomState, TKernel kernel = FastestKernel());
    // The side that wins the position with perfect play, from the analysis kept.
    int32_t Winner(const TBoardGrid& board, int32_t size, int32_t player) {
        return analyser_.Winner(board, size, player);
    }

  private:
    TPositionAnalyser analyser_;
};
