#pragma once

#include "rules/board.h"

// The keyboard cursor on the board view: it stands on a point of the lattice of a board of size N
// (0 <= x, y <= 2N), a crossing or a dot, and the arrows step one point along a row or a column.
// Every row and every column holds all 2N + 1 points, so Down keeps the column and Right keeps
// the row: nothing zigzags, and walking straight along a line meets links that all run the same
// way, crossings and dots taking turns.
struct TKeyboardCursor {
    TGridPoint at;
    friend constexpr bool operator==(TKeyboardCursor, TKeyboardCursor) = default;
};

enum class TCursorKey { Left, Right, Up, Down };

constexpr TKeyboardCursor CursorOn(TGridPoint point) {
    return {point};
}

// The centre (N, N) of a board of size N.
constexpr TKeyboardCursor CentreCursor(int32_t size) {
    return CursorOn({size, size});
}

// One point left, right, up or down. A step that would leave the lattice leaves the cursor
// where it is.
TKeyboardCursor MoveCursor(TKeyboardCursor cursor, TCursorKey key, int32_t size);
