#pragma once

#include "rules/board.h"

// For every dot of the player, the absolute potential difference with its across and forward
// partners, written at the crossing between them; every other cell is 0. Player 2 has player
// 2's geometry, any other value player 1's.
void ComputeDrops(const TBoardGrid& potential, int32_t size, int32_t player, TBoardGrid& drops);
