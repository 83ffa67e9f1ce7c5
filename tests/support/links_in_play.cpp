/*
 * Counts the interior crossings whose cell is above zero, so that links of both players count.
 */
#include "links_in_play.h"

int32_t LinksInPlay(const TBoardGrid& board, int32_t size) {
    int32_t count = 0;
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            count += IsInteriorCrossing({x, y}, size) && Cell(board, x, y) > 0;
    return count;
}
