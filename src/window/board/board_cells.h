#pragma once

#include "rules/board.h"
#include "window/board/board_scale.h"

#include <QString>
#include <optional>

class QWidget;

// The points of the board as assistive tools know them: one cell per point of the lattice,
// crossing or dot, named by what stands there, and the keyboard cursor's cell focused while the
// board view has the focus. A screen reader speaks a focus moved to a cell it has not just been
// on, but not a change of the view's own texts, so each cursor move becomes such a focus. The
// cells keep the board as the view last drew it, and the cursor as last placed: they are told,
// and read nothing of the game.
class TBoardCells {
  public:
    // The window's wording: a crossing's name on a board of a size, and the name of a row or a
    // column of the lattice.
    using TCrossingName = QString (*)(const TBoardGrid& board, int32_t size, TGridPoint crossing);
    using TLineName = QString (*)(int32_t line);

    // The view, and the scale it draws the board at, which places the cells on the screen.
    TBoardCells(QWidget& view, const TBoardScale& scale) : owner_(view), scale_(scale) {}

    void SetWording(TCrossingName crossing, TLineName row, TLineName column);
    // The board drawn, or one link drawn into it; what stands on the crossings has changed.
    void ShowBoard(const TBoardGrid& board, int32_t size);
    void ShowLink(TGridPoint crossing, int32_t player);

    // The board's size, 0 while none is drawn.
    int32_t Size() const { return size_; }
    QString Name(TGridPoint crossing) const {
        return crossingName_ && size_ > 0 ? crossingName_(board_, size_, crossing) : QString();
    }
    // The name assistive tools read: the cursor's cell's begins with the words said first.
    QString SpokenName(TGridPoint crossing) const;
    QString RowName(int32_t row) const { return rowName_ ? rowName_(row) : QString(); }
    QString ColumnName(int32_t column) const {
        return columnName_ ? columnName_(column) : QString();
    }
    std::optional<TGridPoint> Cursor() const { return cursorAt_; }
    QWidget& View() const { return owner_; }
    const TBoardScale& Scale() const { return scale_; }

    // The cursor stands on the crossing; assistive tools hear the focus move to its cell when it
    // changes while the view has the focus.
    void MoveCursor(TGridPoint crossing);
    // Words that the cursor's cell says before its name, until the cursor moves again or the view
    // takes the focus anew: what a screen reader did not say before the focus came there.
    void SayFirst(const QString& words) { sayFirst_ = words; }
    // The view took the focus: its cursor's cell is focused after the view's own focus event,
    // which would otherwise come last and hide it.
    void ViewFocused();

    // Cells in rows, top to bottom, each row left to right.
    static int32_t Count(int32_t size);
    static std::optional<int32_t> Index(TGridPoint point, int32_t size);
    static TGridPoint Point(int32_t index, int32_t size);

  private:
    void FocusCursorCell();
    // A screen reader keeps the focused cell's text from when the focus came there, and puts it
    // back on a braille display after each notification; so when the cursor's crossing has
    // changed it is shown anew, not said.
    void CrossingsChanged();

    QWidget& owner_;
    const TBoardScale& scale_;
    TCrossingName crossingName_ = nullptr;
    TLineName rowName_ = nullptr;
    TLineName columnName_ = nullptr;
    TBoardGrid board_{};
    int32_t size_ = 0;
    std::optional<TGridPoint> cursorAt_;
    // The cursor's cell's name as assistive tools were last told it.
    QString cursorNameTold_;
    QString sayFirst_;
};
