#pragma once

#include "rules/board.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The crossings of the board as assistive tools know them: one cell per crossing of the
// lattice, named by what stands there, and the keyboard cursor's cell focused while the board
// view has the focus. A screen reader speaks a focus moved to a cell it has not just been on,
// but not a change of the view's own texts, so each cursor move becomes such a focus.
class TBoardCells {
  public:
    // The board's size (0 while no board is shown), a crossing's name, and the name of a row or
    // a column of the lattice.
    using TSize = std::function<int32_t()>;
    using TName = std::function<QString(TGridPoint)>;
    using TLineName = std::function<QString(int32_t)>;

    explicit TBoardCells(QWidget& view) : owner_(view) {}

    void SetSource(TSize size, TName name);
    void SetLineNames(TLineName row, TLineName column);
    int32_t Size() const { return sizeOf_ ? sizeOf_() : 0; }
    QString Name(TGridPoint crossing) const { return nameOf_ ? nameOf_(crossing) : QString(); }
    // The name assistive tools read: the cursor's cell's begins with the words said first.
    QString SpokenName(TGridPoint crossing) const;
    QString RowName(int32_t row) const { return rowName_ ? rowName_(row) : QString(); }
    QString ColumnName(int32_t column) const {
        return columnName_ ? columnName_(column) : QString();
    }
    std::optional<TGridPoint> Cursor() const { return cursorAt_; }
    QWidget& View() const { return owner_; }

    // The cursor stands on the crossing; assistive tools hear the focus move to its cell when it
    // changes while the view has the focus.
    void MoveCursor(TGridPoint crossing);
    // Words that the cursor's cell says before its name, until the cursor moves again or the view
    // takes the focus anew: what a screen reader did not say before the focus came there.
    void SayFirst(const QString& words) { sayFirst_ = words; }
    // The view took the focus: its cursor's cell is focused after the view's own focus event,
    // which would otherwise come last and hide it.
    void ViewFocused();
    // What stands on the crossings may have changed. A screen reader keeps the focused cell's
    // text from when the focus came there, and puts it back on a braille display after each
    // notification; so when the cursor's crossing has changed it is shown anew, not said.
    void CrossingsChanged();

    // Cells in rows, top to bottom, each row left to right.
    static int32_t Count(int32_t size);
    static std::optional<int32_t> Index(TGridPoint crossing, int32_t size);
    static TGridPoint Crossing(int32_t index, int32_t size);

  private:
    void FocusCursorCell();

    QWidget& owner_;
    TSize sizeOf_;
    TName nameOf_;
    TLineName rowName_;
    TLineName columnName_;
    std::optional<TGridPoint> cursorAt_;
    // The cursor's cell's name as assistive tools were last told it.
    QString cursorNameTold_;
    QString sayFirst_;
};
