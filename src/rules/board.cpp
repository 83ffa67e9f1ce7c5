/*
 * Clears the grid, then lays each player's links along its two goal edges and blocks the corners.
 */
#include "rules/board.h"

void InitBoard(TBoardGrid& board, int32_t size) {
    for (auto& column : board) column.fill(Free);
    const int32_t last = 2 * size;
    // For size 3, last is 6 and i takes 2 and 4.
    for (int32_t i = 2; i <= last - 2; i += 2) {
        Cell(board, i, 0) = RedLink;
        Cell(board, i, last) = RedLink;
        Cell(board, 0, i) = BlueLink;
        Cell(board, last, i) = BlueLink;
    }
    Cell(board, 0, 0) = Blocked;
    Cell(board, last, 0) = Blocked;
    Cell(board, 0, last) = Blocked;
    Cell(board, last, last) = Blocked;
}
