#include "window/board/board_accessible.h"

#include "window/board/board_picture.h"
#include "window/board/pointer_mapping.h"

#include <QWidget>

namespace {

// A crossing of the board: no object of its own, its name and state read from the board.
class TCellAccessible : public QAccessibleInterface {
  public:
    TCellAccessible(const TBoardAccessible& board, TGridPoint crossing)
        : Board(board), Crossing(crossing) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Board.window(); }
    QAccessibleInterface* parent() const override { return const_cast<TBoardAccessible*>(&Board); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Board.Cells().Name(Crossing) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The square the cursor's mark outlines, on the screen.
    QRect rect() const override {
        const QWidget& view = Board.Cells().View();
        const QPoint centre = view.mapToGlobal(ToPixel(Crossing));
        return {centre - QPoint(7, 7), QSize(15, 15)};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const TBoardCells& cells = Board.Cells();
        state.focusable = true;
        state.focused = cells.View().hasFocus() && cells.Cursor() == Crossing;
        state.invisible = !cells.View().isVisible();
        return state;
    }

  private:
    const TBoardAccessible& Board;
    TGridPoint Crossing;
};

} // namespace

TBoardAccessible::TBoardAccessible(QWidget* view, TBoardCells& cells)
    : QAccessibleWidget(view, QAccessible::Canvas), BoardCells(cells) {}

TBoardAccessible::~TBoardAccessible() {
    for (const auto& [crossing, id] : CellIds) QAccessible::deleteAccessibleInterface(id);
}

int TBoardAccessible::childCount() const {
    const int32_t size = BoardCells.Size();
    return size > 0 ? TBoardCells::Count(size) : 0;
}

QAccessibleInterface* TBoardAccessible::Cell(TGridPoint crossing) const {
    const auto key = std::pair(crossing.x, crossing.y);
    auto found = CellIds.find(key);
    if (found == CellIds.end()) {
        auto* cell = new TCellAccessible(*this, crossing);
        found = CellIds.emplace(key, QAccessible::registerAccessibleInterface(cell)).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

QAccessibleInterface* TBoardAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return Cell(TBoardCells::Crossing(index, BoardCells.Size()));
}

int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int32_t size = BoardCells.Size();
    for (const auto& [crossing, id] : CellIds) {
        if (QAccessible::accessibleInterface(id) != child) continue;
        return TBoardCells::Index({crossing.first, crossing.second}, size).value_or(-1);
    }
    return -1;
}

QAccessibleInterface* TBoardAccessible::childAt(int x, int y) const {
    const QPoint local = BoardCells.View().mapFromGlobal(QPoint(x, y));
    const TGridPoint crossing = PointerToCrossing(local.x(), local.y());
    if (!TBoardCells::Index(crossing, BoardCells.Size())) return nullptr;
    return Cell(crossing);
}

QAccessibleInterface* TBoardAccessible::focusChild() const {
    const std::optional<TGridPoint> cursor = BoardCells.Cursor();
    if (!BoardCells.View().hasFocus() || !cursor || !TBoardCells::Index(*cursor, BoardCells.Size()))
        return nullptr;
    return Cell(*cursor);
}
