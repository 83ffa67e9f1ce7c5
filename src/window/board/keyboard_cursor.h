#pragma once

#include "rules/board.h"

// The keyboard cursor on the board view: it stands on a crossing of the lattice of a board of
// size N (0 <= x, y <= 2N) and keeps a column for Up and Down. In the rows whose crossings share
// the column's parity it stands on the column itself; in the others, on the crossing right of
// it, or left of it at the right edge. So Up then Down comes back, and repeated Up or Down stays
// by the column.
struct TKeyboardCursor {
    TGridPoint at;
    int32_t column = 0;
    friend constexpr bool operator==(TKeyboardCursor, TKeyboardCursor) = default;
};

enum class TCursorKey { Left, Right, Up, Down };

// On the crossing, keeping its column.
constexpr TKeyboardCursor CursorOn(TGridPoint crossing) {
    return {crossing, crossing.x};
}

// The centre (N, N) of a board of size N.
constexpr TKeyboardCursor CentreCursor(int32_t size) {
    return CursorOn({size, size});
}

// Left and Right go to the next crossing of the row (x - 2, x + 2) and take its column; Up and
// Down go one row up or down by the kept column. A step that would leave the lattice leaves the
// cursor where it is.
TKeyboardCursor MoveCursor(TKeyboardCursor cursor, TCursorKey key, int32_t size);
