#pragma once

#include "window/board/board_cells.h"

#include <QAccessibleWidget>
#include <map>
#include <utility>

// The board view as assistive tools see it: a canvas named "Plateau" whose children are the
// cells of its crossings. A cell lives as long as the view's interface, one per crossing however
// the board's size changes, so that a screen reader meets the same object on the same crossing
// and a different one on the next.
class TBoardAccessible : public QAccessibleWidget {
  public:
    TBoardAccessible(QWidget* view, TBoardCells& cells);
    ~TBoardAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    TBoardCells& Cells() const { return boardCells_; }
    QAccessibleInterface* Cell(TGridPoint crossing) const;

  private:
    TBoardCells& boardCells_;
    // Registered with the accessibility cache, which owns them; deleted with this interface.
    mutable std::map<std::pair<int32_t, int32_t>, QAccessible::Id> cellIds_;
};
