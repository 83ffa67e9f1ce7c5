#pragma once

#include "computer/kernel.h"
#include "rules/board.h"

#include <cstdint>
#include <vector>

struct TSelfPlayGame {
    std::vector<TGridPoint> moves;
    int32_t winner = 0; // 0 if the game stopped without one
    TBoardGrid board{};
};

// Which players play as the computer that never lets a won game go; the others play the usual
// computer's moves.
struct TPerfectPlayers {
    bool red = false;
    bool blue = false;
};

// A whole game between two computer players from the initial position, player 1 first.
// The game ends with the move that joins the mover's goal edges. Every kernel plays the same game.
TSelfPlayGame PlaySelfGame(int32_t size, int32_t strength, uint32_t& randomState,
                           TKernel kernel = FastestKernel(), TPerfectPlayers perfect = {});
