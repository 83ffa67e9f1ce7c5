#pragma once

#include <QtCore/qnamespace.h>
#include <optional>

// The keys of the board view, without Ctrl, Alt or Meta: the arrows move the keyboard cursor,
// Space, Return and Enter press on its crossing, and the letters tell the game again (the last
// moves, the turn, the cursor's row and column, the keys), chosen apart from a screen reader's
// own keys (its modifier with letters, the keypad).
enum class TBoardKey {
    Left,
    Right,
    Up,
    Down,
    Press,
    LastMoves,
    Turn,
    CursorRow,
    CursorColumn,
    Keys
};

constexpr std::optional<TBoardKey> BoardKeyOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return TBoardKey::Left;
    case Qt::Key_Right:
        return TBoardKey::Right;
    case Qt::Key_Up:
        return TBoardKey::Up;
    case Qt::Key_Down:
        return TBoardKey::Down;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TBoardKey::Press;
    case Qt::Key_D:
        return TBoardKey::LastMoves;
    case Qt::Key_T:
        return TBoardKey::Turn;
    case Qt::Key_L:
        return TBoardKey::CursorRow;
    case Qt::Key_C:
        return TBoardKey::CursorColumn;
    case Qt::Key_A:
        return TBoardKey::Keys;
    default:
        return std::nullopt;
    }
}
