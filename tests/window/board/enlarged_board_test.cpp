// "Agrandir le plateau": the board drawn as large as the view allows, centred, and the pointer
// playing the crossing drawn under it. The view is 474 by 415 pixels: a board of size 3 is drawn
// 3 times as large from (57, 27), one of size 10 as it is from (37, 7).
#include "game_fixture.h"
#include "offscreen_main.h"
#include "rules/link_geometry.h"
#include "window/board/board_picture.h"
#include "window/display_options.h"
#include "window/main_window.h"
#include "window/wording.h"

#include <QAccessible>
#include <QDir>
#include <QScreen>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;

QImage Screen(TMainWindow& window) {
    return window.BoardView().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb PlayerRgb(int32_t player) {
    return PlayerColour(player).rgb();
}

// The view's pixel of a crossing's middle, as the board is drawn now.
QPoint Middle(TMainWindow& window, TGridPoint crossing) {
    return ToView(window.BoardView().Scale(), ToPixel(crossing));
}

void PressAt(TMainWindow& window, QPoint pixel) {
    QTest::mousePress(&window.BoardView(), Qt::LeftButton, {}, pixel);
    QTest::mouseRelease(&window.BoardView(), Qt::LeftButton, {}, pixel);
}

// A game with the entry on, at the size, with red's move first for blue to move.
void StartEnlarged(TWindowGame& game, int32_t size, int32_t player) {
    game.window.EnlargeBoardEntry().setChecked(true);
    game.StartHumanGame(size);
    if (player == BluePlayer)
        game.window.Turns().PlayMove(size == 3 ? TGridPoint{5, 5} : TGridPoint{1, 1});
}

} // namespace

class TEnlargedBoardTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        ForgetKeptOptions();
        TDisplayOptions{}.Save();
    }

    // Each pointer position, in the view's pixels, on the line of a link that the player to move
    // could place: that crossing is hovered, its preview is on the screen under the pointer and
    // a press draws the link there. Elsewhere nothing is hovered, previewed or played.
    void pointerPlaysTheCrossingDrawnUnderIt_data() {
        QTest::addColumn<int32_t>("size");
        QTest::addColumn<int32_t>("player");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<std::optional<TGridPoint>>("crossing");
        using P = std::optional<TGridPoint>;
        // Size 3: 60 pixels a lattice unit from (57, 27); the preview is 3 pixels wide.
        QTest::newRow("3: red on (3, 3)") << 3 << 1 << QPoint(237, 207) << P({3, 3});
        QTest::newRow("3: red on (3, 3), near its upper dot")
            << 3 << 1 << QPoint(238, 160) << P({3, 3});
        QTest::newRow("3: blue on (1, 1)") << 3 << 2 << QPoint(150, 87) << P({1, 1});
        QTest::newRow("3: blue on (4, 2)") << 3 << 2 << QPoint(296, 180) << P({4, 2});
        QTest::newRow("3: left of the board") << 3 << 1 << QPoint(30, 207) << P();
        QTest::newRow("3: where the board as it is has (3, 3)") << 3 << 1 << QPoint(60, 60) << P();
        QTest::newRow("3: on the top border") << 3 << 1 << QPoint(177, 28) << P();
        QTest::newRow("3: right of the board") << 3 << 2 << QPoint(450, 207) << P();
        // Size 10: 20 pixels a lattice unit from (37, 7); the preview is 1 pixel wide.
        QTest::newRow("10: red on (10, 10)") << 10 << 1 << QPoint(230, 207) << P({10, 10});
        QTest::newRow("10: red on (3, 3)") << 10 << 1 << QPoint(97, 80) << P({3, 3});
        QTest::newRow("10: blue on (9, 9)") << 10 << 2 << QPoint(210, 187) << P({9, 9});
        QTest::newRow("10: blue on (19, 19)") << 10 << 2 << QPoint(420, 387) << P({19, 19});
        QTest::newRow("10: red on (8, 10), left of where the board as it is has (10, 10)")
            << 10 << 1 << QPoint(200, 207) << P({8, 10});
        QTest::newRow("10: above the top border") << 10 << 1 << QPoint(200, 3) << P();
        QTest::newRow("10: left of the board") << 10 << 2 << QPoint(20, 200) << P();
    }

    void pointerPlaysTheCrossingDrawnUnderIt() {
        QFETCH(int32_t, size);
        QFETCH(int32_t, player);
        QFETCH(QPoint, pointer);
        QFETCH(std::optional<TGridPoint>, crossing);
        TWindowGame game;
        StartEnlarged(game, size, player);
        const TBoardGrid before = game.window.Game().Board();
        game.MovePointer(pointer);
        QCOMPARE(game.window.Hovered(), crossing);
        QImage screen = Screen(game.window);
        if (crossing) {
            QCOMPARE(screen.pixel(pointer), Black);
            QCOMPARE(game.window.BoardPicture().pixel(pointer), White);
        } else {
            QVERIFY(screen == game.window.BoardPicture());
        }
        PressAt(game.window, pointer);
        if (!crossing) {
            QVERIFY(game.window.Game().Board() == before);
            return;
        }
        QCOMPARE(Cell(game.window.Game().Board(), *crossing), player);
        QCOMPARE(game.window.BoardPicture().pixel(pointer), PlayerRgb(player));
        QCOMPARE(Screen(game.window).pixel(pointer), PlayerRgb(player));

        // A press with no movement before it plays the crossing under it too.
        TWindowGame pressed;
        StartEnlarged(pressed, size, player);
        PressAt(pressed.window, pointer);
        QCOMPARE(Cell(pressed.window.Game().Board(), *crossing), player);
    }

    // The picture is the board's drawing at the scale: centred, every item of the board as it is
    // grown about its middle pixel, the dots and links odd pixels wide.
    void pictureAtTheScale() {
        TWindowGame game;
        StartEnlarged(game, 3, RedPlayer);
        game.window.Turns().PlayMove({3, 3});
        const QImage& picture = game.window.BoardPicture();
        QImage drawn(picture.size(), QImage::Format_RGB32);
        DrawBoardPicture(drawn, game.window.Game().Board(), 3, TBoardScale{6, 57, 27});
        QVERIFY(drawn == picture);
        // The red link on (3, 3) runs from (237, 147) to (237, 267), 9 pixels wide, and the blue
        // dot (2, 3) is a disc 9 pixels across around (177, 207).
        for (int x = 233; x <= 241; ++x) QCOMPARE(picture.pixel(x, 207), PlayerRgb(RedPlayer));
        QCOMPARE(picture.pixel(232, 207), White);
        QCOMPARE(picture.pixel(242, 207), White);
        QCOMPARE(picture.pixel(237, 143), PlayerRgb(RedPlayer));
        QCOMPARE(picture.pixel(237, 142), White);
        for (const QPoint p :
             {QPoint(173, 207), QPoint(181, 207), QPoint(177, 203), QPoint(177, 211)})
            QCOMPARE(picture.pixel(p), PlayerRgb(BluePlayer));
        QCOMPARE(picture.pixel(173, 203), White);
        // Nothing of the board lies in the margins around it: the red dots' top row, around
        // y = 27, reaches up to y = 23.
        QImage white(474, 23, QImage::Format_RGB32);
        white.fill(Qt::white);
        QVERIFY(picture.copy(0, 0, 474, 23) == white);
        QVERIFY(picture.copy(0, 23, 474, 1) != white.copy(0, 0, 474, 1));
    }

    // The view repaints only what changed, and at the scale too the screen then holds what a
    // whole paint shows: the picture, the preview, the marks and the keyboard cursor's, over
    // moves, keys, the hint, a take-back, the focus, and the entry turned off and on again.
    void screenHoldsAWholePaint() {
        TWindowGame game;
        TMainWindow& window = game.window;
        window.LastMoveEntry().setChecked(true);
        window.WinningChainEntry().setChecked(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto onScreen = [&] { return BoardOnScreen(window); };
        const auto hover = [&](TGridPoint crossing) { game.MovePointer(Middle(window, crossing)); };
        const auto click = [&](TGridPoint crossing) {
            hover(crossing);
            PressAt(window, Middle(window, crossing));
        };
        const auto toggle = [&] { window.EnlargeBoardEntry().toggle(); };
        StartEnlarged(game, 5, RedPlayer);
        window.BoardView().setFocus();
        QTRY_VERIFY(window.BoardView().hasFocus());
        const std::vector<std::function<void()>> steps{
            [&] {
                hover({3, 3});
            },
            [&] {
                click({3, 3});
            },
            [&] {
                hover({4, 4});
            },
            [&] {
                game.Keys({Qt::Key_Right, Qt::Key_Down});
            },
            [&] { game.Keys({Qt::Key_Space}); },
            [&] {
                window.Turns().Hint();
                QVERIFY(window.BoardView().HintMark());
            },
            [&] {
                game.MovePointer({0, 0});
            },
            [&] {
                game.Keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Left});
            },
            [&] { window.Turns().TakeBack(); },
            [&] {
                hover({7, 7});
            },
            toggle,
            [&] {
                hover({5, 5});
            },
            toggle,
            [&] { window.NewGameButton().setFocus(); },
            [&] {
                click({7, 7});
            },
            [&] { window.BoardView().setFocus(); },
            [&] { game.PlayRedToTheBrinkOfAWin(); },
            [&] {
                window.SizeEdit().setValue(3);
                window.StartNewGame();
            },
            [&] {
                game.PlayRedToTheBrinkOfAWin();
                click({1, 5});
            },
        };
        QCOMPARE(onScreen(), Screen(window));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i]();
            QVERIFY2(onScreen() == Screen(window), qPrintable(QString::number(i)));
        }
        QCOMPARE(game.messages.size(), 1);
        // The winning chain is drawn at the scale: wide beside the link on (1, 3).
        QCOMPARE(onScreen().pixel(Middle(window, {1, 3}) + QPoint(6, 0)), PlayerRgb(RedPlayer));
    }

    // Turned off, the board is the picture as it always was, and the pointer maps as before;
    // turned on before any game, nothing is drawn yet.
    void offAgainIsTheBoardAsItIs() {
        TWindowGame before;
        before.window.EnlargeBoardEntry().setChecked(true);
        QVERIFY(before.window.BoardView().Picture().isNull());
        before.MovePointer({237, 207});
        QVERIFY(!before.window.Hovered());

        TWindowGame game;
        StartEnlarged(game, 4, RedPlayer);
        game.window.Turns().PlayMove({3, 3});
        game.window.EnlargeBoardEntry().setChecked(false);
        QCOMPARE(game.window.BoardView().Scale(), TBoardScale{});
        QImage drawn(game.window.BoardPicture().size(), QImage::Format_RGB32);
        DrawBoardPicture(drawn, game.window.Game().Board(), 4);
        QVERIFY(drawn == game.window.BoardPicture());
        game.Hover({5, 5});
        QCOMPARE(game.window.Hovered(), std::optional<TGridPoint>({5, 5}));
        QCOMPARE(Screen(game.window).pixel(ToPixel({5, 5})), Black);
    }

    // Kept between runs, off at first; a window started with it draws its first game enlarged.
    void keptBetweenRuns() {
        {
            TMainWindow window;
            QCOMPARE(window.EnlargeBoardEntry().text(), QStringLiteral("Agrandir le plateau"));
            QVERIFY(window.EnlargeBoardEntry().isCheckable());
            QVERIFY(!window.EnlargeBoardEntry().isChecked());
            window.EnlargeBoardEntry().setChecked(true);
        }
        QVERIFY(TDisplayOptions::Load().enlargeBoard);
        TWindowGame next;
        QVERIFY(next.window.EnlargeBoardEntry().isChecked());
        next.StartHumanGame(3);
        QCOMPARE(next.window.BoardView().Scale(), (TBoardScale{6, 57, 27}));
    }

    // Assistive tools find each crossing's cell where it is drawn.
    void cellsWhereTheyAreDrawn() {
        TWindowGame game;
        StartEnlarged(game, 3, RedPlayer);
        QAccessibleInterface* board =
            QAccessible::queryAccessibleInterface(&game.window.BoardView());
        QAccessibleInterface* cell = board->tableInterface()->cellAt(3, 3);
        const QPoint middle = game.window.BoardView().mapToGlobal(QPoint(237, 207));
        QCOMPARE(cell->rect().center(), middle);
        QCOMPARE(cell->rect().width(), 43);
        QCOMPARE(board->childAt(middle.x() + 25, middle.y() - 25), cell);
    }
};

OFFSCREEN_TEST_MAIN(TEnlargedBoardTest)

#include "enlarged_board_test.moc"
