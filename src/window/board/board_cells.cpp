#include "window/board/board_cells.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

void TBoardCells::SetWording(TCrossingName crossing, TLineName row, TLineName column) {
    crossingName_ = crossing;
    rowName_ = row;
    columnName_ = column;
}

void TBoardCells::ShowBoard(const TBoardGrid& board, int32_t size) {
    board_ = board;
    size_ = size;
    CrossingsChanged();
}

void TBoardCells::ShowLink(TGridPoint crossing, int32_t player) {
    Cell(board_, crossing) = player;
    CrossingsChanged();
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

// Every row holds the 2N + 1 points of the lattice, crossings and dots.
int32_t TBoardCells::Count(int32_t size) {
    return (2 * size + 1) * (2 * size + 1);
}

std::optional<int32_t> TBoardCells::Index(TGridPoint point, int32_t size) {
    const auto [x, y] = point;
    if (x < 0 || y < 0 || x > 2 * size || y > 2 * size) return {};
    return y * (2 * size + 1) + x;
}

TGridPoint TBoardCells::Point(int32_t index, int32_t size) {
    return {index % (2 * size + 1), index / (2 * size + 1)};
}
