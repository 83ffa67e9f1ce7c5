// The two display options of the strip's menu: the last move's mark and the winning chain,
// drawn on the screen only, off at first, and kept between runs in the test settings.
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/announcer.h"
#include "window/display_options.h"
#include "window/main_window.h"
#include "window/wording.h"

#include <QAction>
#include <QSettings>

namespace {

const QColor Gold(255, 200, 0);

QImage Drawing(const TBoardGrid& board, int32_t size) {
    QImage picture(474, 415, QImage::Format_RGB32);
    DrawBoardPicture(picture, board, size);
    return picture;
}

// The view's screen as the focus elsewhere leaves it, from its own paint.
QImage Screen(TMainWindow& window) {
    return window.BoardView().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString Heard(TMainWindow& window) {
    return window.findChild<TAnnouncer*>()->accessibleName();
}

// The game of size 3 that red has just won down its first column, with the pointer off the
// board and the focus on the button.
void RedWins(TWindowGame& game) {
    game.StartHumanGame(3);
    game.PlayRedToTheBrinkOfAWin();
    game.window.Turns().PlayMove({1, 5});
    game.window.NewGameButton().setFocus();
}

} // namespace

class TDisplayOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { TDisplayOptions{}.Save(); }

    // Off, the screen is the board's picture and the preview, as ever: during a game and once
    // won.
    void offAtFirst() {
        QVERIFY(!TDisplayOptions::Load().markLastMove);
        TWindowGame game;
        QCOMPARE(game.window.LastMoveEntry().text(), QStringLiteral("Marquer le dernier coup"));
        QCOMPARE(game.window.WinningChainEntry().text(),
                 QStringLiteral(u"Montrer la cha\u00eene gagnante"));
        QVERIFY(!game.window.LastMoveEntry().isChecked());
        QVERIFY(!game.window.WinningChainEntry().isChecked());
        game.StartHumanGame(4);
        game.Click({3, 3});
        game.Hover({5, 5});
        QVERIFY(Screen(game.window) == game.window.BoardView().Picture());
        TWindowGame won;
        RedWins(won);
        QVERIFY(Screen(won.window) == won.window.BoardView().Picture());
        // Nor is the chain told: the winning move's news is the last heard.
        QVERIFY(!Heard(won.window).contains(QStringLiteral(u"Cha\u00eene gagnante")));
        QVERIFY(!Heard(won.window).isEmpty());
    }

    // On, the last link carries its mark and the winning chain is drawn wider in the winner's
    // colour, on the screen only; each option turned off takes its marks away.
    void marksOnTheScreenOnly() {
        TWindowGame game;
        game.window.LastMoveEntry().setChecked(true);
        game.window.WinningChainEntry().setChecked(true);
        RedWins(game);
        QImage screen = Screen(game.window);
        QCOMPARE(screen.pixelColor(ToPixel({1, 5})), Gold);
        // Beside each link of the chain, 2 pixels off its line: red on the screen, white in
        // the picture; blue's links stay as they are.
        for (const TGridPoint link : {TGridPoint{1, 1}, TGridPoint{1, 3}}) {
            const QPoint beside = ToPixel(link) + QPoint(2, 0);
            QCOMPARE(screen.pixelColor(beside), QColor(255, 0, 0));
            QCOMPARE(game.window.BoardPicture().pixelColor(beside), QColor(Qt::white));
        }
        const QPoint besideBlue = ToPixel({5, 1}) + QPoint(0, 2);
        QCOMPARE(screen.pixelColor(besideBlue), QColor(Qt::white));
        QVERIFY(game.window.BoardPicture() == Drawing(game.window.Game().Board(), 3));
        // The screen reader hears the chain's crossings after the win.
        QCOMPARE(Heard(game.window),
                 QStringLiteral(u"Cha\u00eene gagnante, 3 liens, en ligne 2, colonne 2, puis ligne "
                                u"4, colonne 2, puis ligne 6, colonne 2."));

        game.window.WinningChainEntry().setChecked(false);
        screen = Screen(game.window);
        QCOMPARE(screen.pixelColor(ToPixel({1, 1}) + QPoint(2, 0)), QColor(Qt::white));
        QCOMPARE(screen.pixelColor(ToPixel({1, 5})), Gold);
        game.window.LastMoveEntry().setChecked(false);
        QVERIFY(Screen(game.window) == game.window.BoardView().Picture());
    }

    // Red wins down column 1 with a loop off it through (2, 2), (3, 3) and (2, 4): only the path
    // down the column is drawn wide and heard.
    void chainAlone() {
        TWindowGame game;
        game.window.WinningChainEntry().setChecked(true);
        game.StartHumanGame(3);
        for (const TGridPoint move : {TGridPoint{1, 1},
                                      {5, 1},
                                      {2, 2},
                                      {5, 3},
                                      {3, 3},
                                      {4, 2},
                                      {2, 4},
                                      {5, 5},
                                      {1, 3},
                                      {4, 4},
                                      {1, 5}})
            game.window.Turns().PlayMove(move);
        QCOMPARE(game.window.Game().Winner(), std::optional<int32_t>(RedPlayer));
        game.window.NewGameButton().setFocus();
        const QImage screen = Screen(game.window);
        for (const TGridPoint link : {TGridPoint{1, 1}, {1, 3}, {1, 5}})
            QCOMPARE(screen.pixelColor(ToPixel(link) + QPoint(2, 0)), QColor(255, 0, 0));
        for (const QPoint beside : {ToPixel({2, 2}) + QPoint(0, 2), ToPixel({3, 3}) + QPoint(2, 0),
                                    ToPixel({2, 4}) + QPoint(0, 2)})
            QCOMPARE(screen.pixelColor(beside), QColor(Qt::white));
        QCOMPARE(Heard(game.window),
                 QStringLiteral(u"Cha\u00eene gagnante, 3 liens, en ligne 2, colonne 2, puis ligne "
                                u"4, colonne 2, puis ligne 6, colonne 2."));
    }

    // The chain stays until the next game, and the mark follows the last move, taken back too.
    void marksFollowTheGame() {
        TWindowGame game;
        game.window.LastMoveEntry().setChecked(true);
        game.window.WinningChainEntry().setChecked(true);
        game.StartHumanGame(4);
        QVERIFY(Screen(game.window) == game.window.BoardView().Picture());
        game.Click({3, 3});
        game.Click({5, 5});
        QCOMPARE(Screen(game.window).pixelColor(ToPixel({5, 5})), Gold);
        game.window.Turns().TakeBack();
        QCOMPARE(Screen(game.window).pixelColor(ToPixel({3, 3})), Gold);
        QVERIFY(Screen(game.window).pixelColor(ToPixel({5, 5})) != Gold);
        TWindowGame won;
        won.window.WinningChainEntry().setChecked(true);
        RedWins(won);
        QVERIFY(Screen(won.window) != won.window.BoardView().Picture());
        won.window.StartNewGame();
        QVERIFY(Screen(won.window) == won.window.BoardView().Picture());
    }

    // Each option is kept as it is changed, and the next window starts with it; nothing else
    // is kept.
    void keptBetweenRuns() {
        {
            TMainWindow window;
            window.WinningChainEntry().setChecked(true);
            window.SizeEdit().setValue(5);
        }
        TMainWindow next;
        QVERIFY(next.WinningChainEntry().isChecked());
        QVERIFY(!next.LastMoveEntry().isChecked());
        QCOMPARE(next.SizeEdit().Value(), 10);
        QSettings settings(QStringLiteral("trivonnes"), QStringLiteral("trivonnes"));
        QCOMPARE(settings.allKeys(), (QStringList{QStringLiteral("display/markLastMove"),
                                                  QStringLiteral("display/showWinningChain")}));
        // Qt's test folder, not the user's configuration.
        QVERIFY2(settings.fileName().contains(QStringLiteral(".qttest")),
                 qPrintable(settings.fileName()));
    }
};

OFFSCREEN_TEST_MAIN(TDisplayOptionsTest)
#include "display_options_test.moc"
