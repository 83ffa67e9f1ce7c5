#pragma once

#include <QtCore/qnamespace.h>
#include <cstdint>
#include <optional>

// The keys of the board view, without Ctrl, Alt or Meta: the arrows move the keyboard cursor,
// Space, Return and Enter press on its crossing, and the letters tell the game again (the last
// moves, the turn, the cursor's row and column, the keys), survey it (each side's situation,
// the whole board) and send the cursor to the last link or to a row and column typed in digits,
// which Escape gives up; all chosen apart from a screen reader's own keys (its modifier with
// letters, the keypad).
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
    Keys,
    RedSituation,
    BlueSituation,
    WholeBoard,
    ToLastLink,
    GoTo,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Cancel
};

// The digit of a digit key.
constexpr std::optional<int32_t> DigitOf(TBoardKey key) {
    if (key < TBoardKey::Digit0 || key > TBoardKey::Digit9) return std::nullopt;
    return static_cast<int32_t>(key) - static_cast<int32_t>(TBoardKey::Digit0);
}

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
    case Qt::Key_R:
        return TBoardKey::RedSituation;
    case Qt::Key_B:
        return TBoardKey::BlueSituation;
    case Qt::Key_P:
        return TBoardKey::WholeBoard;
    case Qt::Key_J:
        return TBoardKey::ToLastLink;
    case Qt::Key_G:
        return TBoardKey::GoTo;
    case Qt::Key_Escape:
        return TBoardKey::Cancel;
    default:
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return static_cast<TBoardKey>(static_cast<int>(TBoardKey::Digit0) + key - Qt::Key_0);
        return std::nullopt;
    }
}
