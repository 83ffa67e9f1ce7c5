#pragma once

#include "window/board/board_cells.h"

#include <QAccessibleWidget>
#include <map>
#include <utility>

// The board view as assistive tools see it: a table named "Plateau" whose cells are the points
// of its lattice, crossings and dots, in the lattice's rows and columns: 2N + 1 of each, every
// one of them a cell the cursor can visit. A cell lives as long as the view's interface, one per
// point however the board's size changes, so that a screen reader meets the same object on
// the same crossing and a different one on the next.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    TBoardAccessible(QWidget* view, TBoardCells& cells);
    ~TBoardAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The table: rows and columns of the lattice, headed "ligne N" and "colonne N"; nothing is
    // selected, the cursor's cell having the focus instead.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override { return columnCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    TBoardCells& Cells() const { return boardCells_; }
    QAccessibleInterface* Cell(TGridPoint crossing) const;

  private:
    TBoardCells& boardCells_;
    // Registered with the accessibility cache, which owns them; deleted with this interface.
    mutable std::map<std::pair<int32_t, int32_t>, QAccessible::Id> cellIds_;
};
