// The keyboard on the board view: the cursor's keys go through the pointer's handlers and obey
// its rules, and the cursor is marked on the screen only.
#include "game_fixture.h"
#include "links_in_play.h"
#include "offscreen_main.h"
#include "window/board/board_picture.h"
#include "window/main_window.h"

#include <initializer_list>
#include <tuple>

namespace {

// A key event posted to the board view, for the event pump to deliver.
void PostKey(QWidget& view, Qt::Key key) {
    QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

constexpr QRgb Black = 0xff000000;

} // namespace

Q_DECLARE_METATYPE(Qt::Key)

class TKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    // After each key that reaches a crossing the view and the hovered crossing are what a pointer
    // moved to the cursor's pixel leaves in a game played alike with the pointer: on free and on
    // taken crossings; the dots between them hover nothing.
    void arrowsMoveAsThePointerDoes() {
        TWindowGame keys, pointer;
        for (TWindowGame* game : {&keys, &pointer}) {
            game->StartHumanGame(4);
            game->Click({5, 3});
            game->Click({4, 4});
        }
        QCOMPARE(keys.window.KeyCursor().at, (TGridPoint{4, 4}));
        int taken = 0, free = 0;
        // Over both links, the border and the bottom edge, where the last Down stays.
        for (const Qt::Key key :
             {Qt::Key_Up, Qt::Key_Left, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
              Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down,
              Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
            keys.Keys({key});
            const TGridPoint at = keys.window.KeyCursor().at;
            // On a dot the keys hover nothing; the pointer there would hover a crossing by it.
            if (!IsCrossing(at)) {
                QVERIFY(!keys.window.Hovered());
                continue;
            }
            pointer.MovePointer(ToPixel(at));
            QCOMPARE(keys.window.Hovered(), pointer.window.Hovered());
            QVERIFY(keys.window.BoardView().Picture() == pointer.window.BoardView().Picture());
            ++(!keys.window.Hovered() ? taken : free);
        }
        QVERIFY(taken > 0 && free > 0);
        // Both moves previewed nothing on the taken crossings and left the bitmap alone.
        QVERIFY(keys.window.BoardPicture() == pointer.window.BoardPicture());
    }

    void pressKeys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
    }

    // The press plays the cursor's crossing; a second one passes the same, taken, crossing.
    void pressKeys() {
        QFETCH(Qt::Key, key);
        TWindowGame game;
        game.StartHumanGame(5);
        game.Keys({Qt::Key_Right, Qt::Key_Right, key});
        QCOMPARE(Cell(game.window.Game().Board(), 7, 5), 1);
        QCOMPARE(game.window.Game().PlayerToMove(), 2);
        const TBoardGrid once = game.window.Game().Board();
        game.Keys({key});
        QVERIFY(game.window.Game().Board() == once);
        QCOMPARE(game.window.Game().PlayerToMove(), 2);
        // Onto a dot, then a taken border crossing: nothing is hovered and nothing played.
        game.Keys({Qt::Key_Right});
        QCOMPARE(game.window.KeyCursor().at, (TGridPoint{8, 5}));
        QVERIFY(!game.window.Hovered());
        game.Keys({key});
        QVERIFY(game.window.Game().Board() == once);
        game.Keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(game.window.KeyCursor().at, (TGridPoint{8, 0}));
        QVERIFY(!game.window.Hovered());
        game.Keys({key});
        QVERIFY(game.window.Game().Board() == once);
    }

    void modifiedKeys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Ctrl+Right")
            << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("Alt+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::AltModifier)
                                  << false;
        QTest::newRow("Meta+Space")
            << Qt::Key_Space << Qt::KeyboardModifiers(Qt::MetaModifier) << false;
        QTest::newRow("Shift+Right")
            << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("Shift+Return")
            << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    }

    // A board key held with Ctrl, Alt or Meta is left to the desktop's and the toolkit's
    // shortcuts: the cursor stays and nothing is played. Shift does not change a board key.
    void modifiedKeys() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, taken);
        TWindowGame game;
        game.StartHumanGame(5);
        game.Keys({Qt::Key_Right, Qt::Key_Right});
        const TGridPoint at = game.window.KeyCursor().at;
        const TBoardGrid board = game.window.Game().Board();
        QTest::keyClick(&game.window.BoardView(), key, modifiers);
        QCOMPARE(game.window.KeyCursor().at != at || game.window.Game().Board() != board, taken);
    }

    // With the pointer gone elsewhere since, the keys still press where the cursor stands.
    void pressAfterThePointerMovedAway() {
        TWindowGame game;
        game.StartHumanGame(5);
        game.MovePointer(ToPixel({3, 7}));
        QCOMPARE(game.window.KeyCursor().at, (TGridPoint{3, 7}));
        game.MovePointer(ToPixel({2, 0}));
        QVERIFY(!game.window.Hovered());
        QCOMPARE(game.window.KeyCursor().at, (TGridPoint{3, 7}));
        game.Keys({Qt::Key_Space});
        QCOMPARE(Cell(game.window.Game().Board(), 3, 7), 1);
        // A new game forgets the crossing and the cursor starts at the centre.
        game.Keys({Qt::Key_Right});
        game.window.StartNewGame();
        QCOMPARE(game.window.KeyCursor(), CentreCursor(5));
        game.Keys({Qt::Key_Space});
        QCOMPARE(Cell(game.window.Game().Board(), 5, 5), 1);
    }

    void cursorStartsAtTheLastHoveredCrossing() {
        TWindowGame game;
        game.StartHumanGame(6);
        QCOMPARE(game.window.KeyCursor(), CentreCursor(6));
        game.MovePointer(ToPixel({3, 9}));
        game.Keys({Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(game.window.KeyCursor().at, (TGridPoint{5, 9}));
        QCOMPARE(game.window.Hovered(), std::optional<TGridPoint>({5, 9}));
    }

    void keysWithNoGame() {
        TWindowGame game;
        const TKeyboardCursor start = game.window.KeyCursor();
        game.Keys({Qt::Key_Left, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return});
        QCOMPARE(game.window.KeyCursor(), start);
        QVERIFY(game.window.Game().Board() == InitialBoard(10));
        QVERIFY(game.window.BoardView().Picture().isNull());

        // Player 1 wins on (1, 5); then the keys neither move the cursor nor play.
        game.StartHumanGame(3);
        game.PlayRedToTheBrinkOfAWin();
        game.Keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space});
        QCOMPARE(game.messages.size(), 1);
        QVERIFY(!game.window.Game().InProgress());
        const TBoardGrid won = game.window.Game().Board();
        game.Keys({Qt::Key_Right, Qt::Key_Space, Qt::Key_Up, Qt::Key_Enter});
        QCOMPARE(game.window.KeyCursor().at, (TGridPoint{1, 5}));
        QVERIFY(game.window.Game().Board() == won);
        QCOMPARE(game.messages.size(), 1);
    }

    // After a game of size 10 the cursor is on the new, smaller board and stays there.
    void newGameOfASmallerSize() {
        TWindowGame game;
        game.StartHumanGame(10);
        game.MovePointer(ToPixel({19, 19}));
        QCOMPARE(game.window.KeyCursor().at, (TGridPoint{19, 19}));
        game.window.SizeEdit().setValue(3);
        game.window.StartNewGame();
        QCOMPARE(game.window.KeyCursor(), CentreCursor(3));
        for (int i = 0; i < 8; ++i) game.Keys({Qt::Key_Right, Qt::Key_Down});
        QCOMPARE(game.window.KeyCursor().at, (TGridPoint{6, 6}));
        game.Keys({Qt::Key_Up, Qt::Key_Left, Qt::Key_Space});
        QCOMPARE(game.window.KeyCursor().at, (TGridPoint{5, 5}));
        QCOMPARE(Cell(game.window.Game().Board(), 5, 5), 1);
        QCOMPARE(Cell(game.window.Game().Board(), 19, 19), 0);
    }

    // Keys queued while a move runs its event pump play through a nested move, for the person
    // to move then, like a pointer press there; with the computer to move they play nothing
    // and the computer answers on its own.
    void keysInsideTheEventPump() {
        for (const bool computer : {false, true}) {
            TWindowGame game;
            game.StartHumanGame(5);
            if (computer) TickQuietly(game.window, 2);
            PostKey(game.window.BoardView(), Qt::Key_Right);
            PostKey(game.window.BoardView(), Qt::Key_Right);
            PostKey(game.window.BoardView(), Qt::Key_Space);
            game.Keys({Qt::Key_Space});
            QCOMPARE(Cell(game.window.Game().Board(), 5, 5), 1);
            if (!computer) QCOMPARE(Cell(game.window.Game().Board(), 7, 5), 2);
            // Player 1 is to move after the nested move or the computer's answer.
            QCOMPARE(game.window.Game().PlayerToMove(), 1);
            QCOMPARE(LinksInPlay(game.window.Game().Board(), game.window.Game().Size()), 2);
        }
    }

    // The mark shows on the screen while the view has the focus, on free and taken crossings,
    // and never in the view's picture or in the board's.
    void cursorMark() {
        TWindowGame game;
        game.StartHumanGame(5);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&game.window));
        game.window.BoardView().setFocus();
        QTRY_VERIFY(game.window.BoardView().hasFocus());
        const auto corners = [](TGridPoint at) {
            const QPoint c = ToPixel(at);
            return std::array{c + QPoint(-7, -7), c + QPoint(7, -7),  c + QPoint(-7, 7),
                              c + QPoint(7, 7),   c + QPoint(-6, -6), c + QPoint(6, 6)};
        };
        // The centre free, then taken by Space, then Up onto the dot (5, 4), then Right onto the
        // free (6, 4).
        for (const auto& [key, at] :
             {std::pair{Qt::Key_unknown, TGridPoint{5, 5}},
              std::pair{Qt::Key_Space, TGridPoint{5, 5}}, std::pair{Qt::Key_Up, TGridPoint{5, 4}},
              std::pair{Qt::Key_Right, TGridPoint{6, 4}}}) {
            if (key != Qt::Key_unknown) game.Keys({key});
            QCOMPARE(game.window.KeyCursor().at, at);
            const QImage screen = game.window.BoardView().grab().toImage();
            for (const QPoint p : corners(at)) {
                QCOMPARE(screen.pixel(p), Black);
                QVERIFY(game.window.BoardView().Picture().pixel(p) != Black);
                QVERIFY(game.window.BoardPicture().pixel(p) != Black);
            }
        }
        QCOMPARE(Cell(game.window.Game().Board(), 5, 5), 1);
        game.window.NewGameButton().setFocus();
        QTRY_VERIFY(!game.window.BoardView().hasFocus());
        const QImage screen = game.window.BoardView().grab().toImage();
        for (const QPoint p : corners(game.window.KeyCursor().at))
            QVERIFY(screen.pixel(p) != Black);
    }

    // On the board's corners and edges the mark is whole: the pixels that differ from the
    // picture make the full outline, 15 pixels square, with the crossing inside it.
    void cursorMarkWholeOnTheEdges() {
        constexpr int32_t Size = 10;
        constexpr int Side = 15;
        TWindowGame game;
        game.StartHumanGame(Size);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&game.window));
        game.window.BoardView().setFocus();
        QTRY_VERIFY(game.window.BoardView().hasFocus());
        // From the centre: to the left edge and up to its corner, then round the board.
        for (const auto& [key, steps, at] :
             {std::tuple{Qt::Key_Up, 2 * Size, TGridPoint{Size, 0}},
              std::tuple{Qt::Key_Left, Size, TGridPoint{0, 0}},
              std::tuple{Qt::Key_Down, 2 * Size, TGridPoint{0, 2 * Size}},
              std::tuple{Qt::Key_Right, 2 * Size, TGridPoint{2 * Size, 2 * Size}},
              std::tuple{Qt::Key_Up, 2 * Size, TGridPoint{2 * Size, 0}}}) {
            for (int32_t i = 0; i < steps; ++i) game.Keys({key});
            QCOMPARE(game.window.KeyCursor().at, at);
            const QImage screen = game.window.BoardView().grab().toImage();
            const QImage& picture = game.window.BoardView().Picture();
            QRect mark;
            for (int y = 0; y < screen.height(); ++y)
                for (int x = 0; x < screen.width(); ++x)
                    if (screen.pixel(x, y) != picture.pixel(x, y)) mark |= QRect(x, y, 1, 1);
            QVERIFY2(mark.width() == Side && mark.height() == Side,
                     qPrintable(QStringLiteral("mark %1x%2 at (%3, %4)")
                                    .arg(mark.width())
                                    .arg(mark.height())
                                    .arg(at.x)
                                    .arg(at.y)));
            QVERIFY(mark.contains(ToPixel(at)));
            for (int i = 0; i < Side; ++i)
                for (const QPoint p :
                     {mark.topLeft() + QPoint(i, 0), mark.topLeft() + QPoint(0, i),
                      mark.bottomRight() - QPoint(i, 0), mark.bottomRight() - QPoint(0, i)})
                    QCOMPARE(screen.pixel(p), Black);
        }
    }

    // The window opens with the focus on the button, first in the tab order, as before.
    void focusAtStartUp() {
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(QApplication::focusWidget(), &window.NewGameButton());
    }

    // A click gives the view the focus, and the mark stands where the pointer hovered.
    void clickGivesTheFocus() {
        TWindowGame game;
        QCOMPARE(game.window.BoardView().focusPolicy(), Qt::StrongFocus);
        game.StartHumanGame(5);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&game.window));
        game.window.NewGameButton().setFocus();
        game.MovePointer(ToPixel({3, 3}));
        QTest::mouseClick(&game.window.BoardView(), Qt::LeftButton, {}, ToPixel({3, 3}));
        QTRY_VERIFY(game.window.BoardView().hasFocus());
        QCOMPARE(Cell(game.window.Game().Board(), 3, 3), 1);
        QCOMPARE(game.window.BoardView().KeyCursor(), std::optional(ToPixel({3, 3})));
    }
};

OFFSCREEN_TEST_MAIN(TKeyboardTest)
#include "keyboard_test.moc"
