#include "window/board/board_cells.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

void TBoardCells::SetSource(TSize size, TName name) {
    sizeOf_ = std::move(size);
    nameOf_ = std::move(name);
}

void TBoardCells::SetLineNames(TLineName row, TLineName column) {
    rowName_ = std::move(row);
    columnName_ = std::move(column);
}

QString TBoardCells::SpokenName(TGridPoint crossing) const {
    if (sayFirst_.isEmpty() || crossing != cursorAt_) return Name(crossing);
    return sayFirst_ + u' ' + Name(crossing);
}

void TBoardCells::MoveCursor(TGridPoint crossing) {
    if (cursorAt_ == crossing) return;
    cursorAt_ = crossing;
    sayFirst_.clear();
    if (owner_.hasFocus()) FocusCursorCell();
}

void TBoardCells::ViewFocused() {
    // What the cursor's cell was to say first was for the move that brought it there.
    sayFirst_.clear();
    if (!QAccessible::isActive()) return;
    QTimer::singleShot(0, &owner_, [this] {
        if (owner_.hasFocus()) FocusCursorCell();
    });
}

void TBoardCells::FocusCursorCell() {
    if (!QAccessible::isActive() || !cursorAt_) return;
    const std::optional<int32_t> index = Index(*cursorAt_, Size());
    if (!index) return;
    cursorNameTold_ = Name(*cursorAt_);
    QAccessibleEvent event(&owner_, QAccessible::Focus);
    event.setChild(*index);
    QAccessible::updateAccessibility(&event);
}

// Orca shows the focused object again, without a word, on a change of its text selection; a
// change of its name it would say, or ignore for a list item, and a change of its text it would
// say after some keys (Ctrl+Z among them).
void TBoardCells::CrossingsChanged() {
    if (!QAccessible::isActive() || !owner_.hasFocus() || !cursorAt_) return;
    const std::optional<int32_t> index = Index(*cursorAt_, Size());
    if (!index) return;
    QString name = Name(*cursorAt_);
    if (name == cursorNameTold_) return;
    cursorNameTold_ = std::move(name);
    QAccessibleTextSelectionEvent event(&owner_, 0, 0);
    event.setChild(*index);
    QAccessible::updateAccessibility(&event);
}

// Even rows hold the crossings 0, 2, ..., 2N; odd rows 1, 3, ..., 2N - 1.
int32_t TBoardCells::Count(int32_t size) {
    return (size + 1) * (size + 1) + size * size;
}

std::optional<int32_t> TBoardCells::Index(TGridPoint crossing, int32_t size) {
    const auto [x, y] = crossing;
    if (!IsCrossing(crossing) || x < 0 || y < 0 || x > 2 * size || y > 2 * size) return {};
    return (y + 1) / 2 * (size + 1) + y / 2 * size + x / 2;
}

TGridPoint TBoardCells::Crossing(int32_t index, int32_t size) {
    // A pair of rows, even then odd, holds 2N + 1 crossings.
    const int32_t pair = index / (2 * size + 1);
    const int32_t rest = index % (2 * size + 1);
    if (rest <= size) return {2 * rest, 2 * pair};
    return {2 * (rest - size - 1) + 1, 2 * pair + 1};
}
