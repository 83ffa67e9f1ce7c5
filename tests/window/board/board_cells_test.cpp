// The board's accessible cells alone, with no game behind them: they name what the board view
// last drew, from the board it was given.
#include "offscreen_main.h"
#include "rules/board.h"
#include "window/board/board_view.h"
#include "window/wording.h"

#include <QtTest>

class TBoardCellsTest : public QObject {
    Q_OBJECT

  private slots:
    void namesWhatTheViewDrew() {
        TBoardView view(nullptr);
        view.resize(474, 415);
        view.CreatePicture();
        TBoardCells& cells = view.Cells();
        cells.SetWording(CrossingName, RowName, ColumnName);
        QCOMPARE(cells.Size(), 0);
        QCOMPARE(cells.Name({3, 3}), QString());

        TBoardGrid board{};
        InitBoard(board, 3);
        view.DrawBoard(board, 3);
        QCOMPARE(cells.Size(), 3);
        QCOMPARE(cells.Name({3, 3}), QStringLiteral("ligne 4, colonne 4, libre"));
        QCOMPARE(cells.RowName(3), QStringLiteral("ligne 4"));
        view.DrawLink({3, 3}, RedPlayer);
        QCOMPARE(cells.Name({3, 3}), QStringLiteral("ligne 4, colonne 4, rouge haut-bas"));
        // The board was told as a value: the caller's own copy is not looked at again.
        Cell(board, {1, 1}) = BluePlayer;
        QCOMPARE(cells.Name({1, 1}), QStringLiteral("ligne 2, colonne 2, libre"));
        view.DrawBoard(board, 3);
        QCOMPARE(cells.Name({3, 3}), QStringLiteral("ligne 4, colonne 4, libre"));
        QCOMPARE(cells.Name({1, 1}), QStringLiteral("ligne 2, colonne 2, bleu gauche-droite"));
    }
};

OFFSCREEN_TEST_MAIN(TBoardCellsTest)
#include "board_cells_test.moc"
