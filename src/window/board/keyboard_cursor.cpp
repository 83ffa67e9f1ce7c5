/*
 * Moves the cursor one lattice point per key, with x and y kept within 0 to 2 * size; a step over
 * the edge returns the given cursor unchanged.
 */
#include "window/board/keyboard_cursor.h"

TKeyboardCursor MoveCursor(TKeyboardCursor cursor, TCursorKey key, int32_t size) {
    const int32_t last = 2 * size;
    const auto [x, y] = cursor.at;
    switch (key) {
    case TCursorKey::Left:
        return x - 1 >= 0 ? CursorOn({x - 1, y}) : cursor;
    case TCursorKey::Right:
        return x + 1 <= last ? CursorOn({x + 1, y}) : cursor;
    case TCursorKey::Up:
        return y - 1 >= 0 ? CursorOn({x, y - 1}) : cursor;
    case TCursorKey::Down:
        return y + 1 <= last ? CursorOn({x, y + 1}) : cursor;
    }
    return cursor;
}
