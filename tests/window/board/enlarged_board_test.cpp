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

QRgb Colour(int32_t player) {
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
        QDir(QFileInfo(
                 QSettings(QStringLiteral("trivonnes"), QStringLiteral("trivonnes")).fileName())
                 .path())
            .removeRecursively();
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
        QCOMPARE(game.window.BoardPicture().pixel(pointer), Colour(player));
        QCOMPARE(Screen(game.window).pixel(pointer), Colour(player));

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
        for (int x = 233; x <= 241; ++x) QCOMPARE(picture.pixel(x, 207), Colour(RedPlayer));
        QCOMPARE(picture.pixel(232, 207), White);
        QCOMPARE(picture.pixel(242, 207), White);
        QCOMPARE(picture.pixel(237, 143), Colour(RedPlayer));
        QCOMPARE(picture.pixel(237, 142), White);
        for (const QPoint p :
             {QPoint(173, 207), QPoint(181, 207), QPoint(177, 203), QPoint(177, 211)})
            QCOMPARE(picture.pixel(p), Colour(BluePlayer));
        QCOMPARE(picture.pixel(173, 203), White);
        // Nothing of the board lies in the margins around it: the red dots' top row, around
        // y = 27, reaches up to y = 23.
        QImage white(474, 23, QImage::Format_RGB32);
        white.fill(Qt::white);
        QVERIFY(picture.copy(0, 0, 474, 23) == white);
        QVERIFY(picture.copy(0, 23, 474, 1) != white.copy(0, 0, 474, 1));
    }
};

OFFSCREEN_TEST_MAIN(TEnlargedBoardTest)

#include "enlarged_board_test.moc"
