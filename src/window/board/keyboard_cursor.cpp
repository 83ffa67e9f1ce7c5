#include "window/board/keyboard_cursor.h"

namespace {

// The crossing of row y by the column. Only a column at the right edge 2N has no crossing right
// of it in a row of the other parity.
int32_t RowCrossing(int32_t column, int32_t y, int32_t last) {
    if ((column + y) % 2 == 0) return column;
    return column + 1 <= last ? column + 1 : column - 1;
}

} // namespace

TKeyboardCursor MoveCursor(TKeyboardCursor cursor, TCursorKey key, int32_t size) {
    const int32_t last = 2 * size;
    const auto [x, y] = cursor.at;
    switch (key) {
    case TCursorKey::Left:
        return x - 2 >= 0 ? CursorOn({x - 2, y}) : cursor;
    case TCursorKey::Right:
        return x + 2 <= last ? CursorOn({x + 2, y}) : cursor;
    case TCursorKey::Up:
        if (y - 1 < 0) return cursor;
        return {{RowCrossing(cursor.column, y - 1, last), y - 1}, cursor.column};
    case TCursorKey::Down:
        if (y + 1 > last) return cursor;
        return {{RowCrossing(cursor.column, y + 1, last), y + 1}, cursor.column};
    }
    return cursor;
}
