#include "window/board/board_accessible.h"

#include "window/board/board_picture.h"

#include <QWidget>

namespace {

// A cell's square reaches this far, in the board's own pixels, from its crossing each way.
constexpr int CellReach = 7;

// A point of the board, crossing or dot: no object of its own, its name and state read from the
// board; its row and column those of the lattice. Its role is a menu item's: a screen reader
// reads the whole row again for a table cell reached from another row (Qt gives a tree item
// that role too), on speech and on braille; after a list item it shows "élément de liste" on
// braille, which pushes the end of the name past a 40-cell display; a menu item it says and
// shows as its name alone, which already holds its row and column.
class TCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    TCellAccessible(const TBoardAccessible& board, TGridPoint crossing)
        : board_(board), crossing_(crossing) {}
    TCellAccessible(const TCellAccessible&) = delete;
    TCellAccessible& operator=(const TCellAccessible&) = delete;

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_.window(); }
    QAccessibleInterface* parent() const override { return const_cast<TBoardAccessible*>(&board_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return crossing_.x; }
    int rowIndex() const override { return crossing_.y; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? board_.Cells().SpokenName(crossing_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The square the cursor's mark outlines, on the screen.
    QRect rect() const override {
        const TBoardCells& cells = board_.Cells();
        const QPoint centre = cells.View().mapToGlobal(ToView(cells.Scale(), ToPixel(crossing_)));
        const int reach = cells.Scale().Length(CellReach);
        return {centre - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1)};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const TBoardCells& cells = board_.Cells();
        state.focusable = true;
        // An empty cursor equals no crossing, so without one no cell is focused.
        state.focused = cells.View().hasFocus() && cells.Cursor() == crossing_;
        state.invisible = !cells.View().isVisible();
        return state;
    }

  private:
    const TBoardAccessible& board_;
    TGridPoint crossing_;
};

} // namespace

TBoardAccessible::TBoardAccessible(QWidget* view, TBoardCells& cells)
    : QAccessibleWidget(view, QAccessible::Table), boardCells_(cells) {}

void* TBoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Lattice coordinates run from 0 to 2 * size, so size 3 gives 7 columns; without a board there are
// none.
int TBoardAccessible::columnCount() const {
    const int32_t size = boardCells_.Size();
    return size > 0 ? 2 * size + 1 : 0;
}

QAccessibleInterface* TBoardAccessible::cellAt(int row, int column) const {
    const TGridPoint crossing{column, row};
    if (!TBoardCells::Index(crossing, boardCells_.Size())) return nullptr;
    return Cell(crossing);
}

QString TBoardAccessible::columnDescription(int column) const {
    return boardCells_.ColumnName(column);
}

QString TBoardAccessible::rowDescription(int row) const {
    return boardCells_.RowName(row);
}

TBoardAccessible::~TBoardAccessible() {
    // Cells refer back to this table and have no QObject whose end would remove them from the
    // cache, so they must go here.
    for (const auto& [crossing, id] : cellIds_) QAccessible::deleteAccessibleInterface(id);
}

int TBoardAccessible::childCount() const {
    const int32_t size = boardCells_.Size();
    return size > 0 ? TBoardCells::Count(size) : 0;
}

// The key is the crossing rather than its index, which is worked out from the board size, so a
// cell made on one board serves the next.
QAccessibleInterface* TBoardAccessible::Cell(TGridPoint crossing) const {
    const auto key = std::pair(crossing.x, crossing.y);
    auto found = cellIds_.find(key);
    if (found == cellIds_.end()) {
        auto* cell = new TCellAccessible(*this, crossing);
        found = cellIds_.emplace(key, QAccessible::registerAccessibleInterface(cell)).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

QAccessibleInterface* TBoardAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return Cell(TBoardCells::Point(index, boardCells_.Size()));
}

// Only cells already made can match. The index is worked out for the current size, so a cell
// outside the current board gives -1.
int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int32_t size = boardCells_.Size();
    for (const auto& [crossing, id] : cellIds_) {
        if (QAccessible::accessibleInterface(id) != child) continue;
        return TBoardCells::Index({crossing.first, crossing.second}, size).value_or(-1);
    }
    return -1;
}

QAccessibleInterface* TBoardAccessible::childAt(int x, int y) const {
    const QPoint local = boardCells_.View().mapFromGlobal(QPoint(x, y));
    const TGridPoint crossing = boardCells_.Scale().CrossingAt(local.x(), local.y());
    if (!TBoardCells::Index(crossing, boardCells_.Size())) return nullptr;
    return Cell(crossing);
}

QAccessibleInterface* TBoardAccessible::focusChild() const {
    const std::optional<TGridPoint> cursor = boardCells_.Cursor();
    // The cursor is tested for a value before it is read, and one without an index on this board
    // gives no cell.
    if (!boardCells_.View().hasFocus() || !cursor ||
        !TBoardCells::Index(*cursor, boardCells_.Size()))
        return nullptr;
    return Cell(*cursor);
}
