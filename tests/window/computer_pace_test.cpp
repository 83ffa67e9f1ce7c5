// The pace of games between computers, chosen in the strip's menu: the wait that each move asks
// of the pacing, and a press, Ctrl+N and a close handled inside that wait, before the next move.
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/main_window.h"
#include "window/wording.h"
#include "window_input.h"

#include <QCloseEvent>
#include <chrono>
#include <functional>
#include <vector>

using namespace std::chrono_literals;

namespace {

QString Heard(TMainWindow& window) {
    return window.findChild<TAnnouncer*>()->accessibleName();
}

// Both players computers at size 3, the pace chosen as a person chooses it, and what the
// pacing asks for each move recorded; the step given runs inside each wait, with its number.
struct TComputersGame : TWindowGame {
    std::vector<std::chrono::milliseconds> waits;
    std::function<void(size_t)> inWait;

    explicit TComputersGame(TComputerPace pace) {
        window.PaceMenu().Entry(pace).trigger();
        window.ComputerBox(1).setChecked(true);
        window.SizeEdit().setValue(3);
        QObject::connect(&window.Pacing(), &TPacing::Waiting, &window,
                         [this](std::chrono::milliseconds wait) {
                             waits.push_back(wait);
                             if (inWait) inWait(waits.size());
                         });
    }
    // Queued, so that it runs in the wait's own loop.
    void InTheWait(std::function<void()> step) {
        QMetaObject::invokeMethod(&window, std::move(step), Qt::QueuedConnection);
    }
};

} // namespace

class TComputerPaceTest : public QObject {
    Q_OBJECT

  private slots:
    void menu() {
        TWindowGame game;
        TPaceMenu& menu = game.window.PaceMenu();
        QCOMPARE(menu.title(), QStringLiteral("Parties entre ordinateurs"));
        QStringList choices;
        for (const QAction* entry : menu.actions()) {
            QVERIFY(entry->isCheckable());
            choices << entry->text() + (entry->isChecked() ? QStringLiteral(" (checked)") : "");
        }
        QCOMPARE(choices, (QStringList{QStringLiteral(u"instantan\u00e9es (checked)"),
                                       QStringLiteral("rapides"), QStringLiteral("lentes")}));
        QVERIFY(game.window.SettingsMenu().actions().contains(menu.menuAction()));
        // One choice at a time.
        menu.Entry(TComputerPace::Slow).trigger();
        QCOMPARE(menu.Pace(), TComputerPace::Slow);
        QVERIFY(!menu.Entry(TComputerPace::Instant).isChecked());
    }

    // Each move but the winning one waits for the pace chosen, and an instant game for nothing.
    void waitAfterEachMove_data() {
        QTest::addColumn<TComputerPace>("pace");
        QTest::addColumn<int>("wait");
        QTest::newRow("instantanées") << TComputerPace::Instant << 0;
        QTest::newRow("rapides") << TComputerPace::Fast << 150;
        QTest::newRow("lentes") << TComputerPace::Slow << 600;
    }
    void waitAfterEachMove() {
        QFETCH(TComputerPace, pace);
        QFETCH(int, wait);
        TComputersGame game(pace);
        // A slow game is cut short after its third move, by the close of the window.
        if (pace == TComputerPace::Slow)
            game.inWait = [&](size_t count) {
                if (count == 3) game.InTheWait([&] { game.window.close(); });
            };
        game.window.StartNewGame();
        const size_t moves = game.window.Game().Moves().size();
        if (pace == TComputerPace::Slow) {
            QCOMPARE(moves, 3u);
            QVERIFY(game.messages.isEmpty());
        } else {
            QCOMPARE(game.messages.size(), 1);
        }
        const std::vector<std::chrono::milliseconds> each(
            wait == 0 ? 0 : (pace == TComputerPace::Slow ? moves : moves - 1),
            std::chrono::milliseconds(wait));
        QCOMPARE(game.waits, each);
    }

    // Inside a slow wait a press is answered (the computer is to move: it plays nothing and says
    // so), Ctrl+N starts the new game at once, and a close ends the game there; none waits for
    // the next move.
    void answersInsideTheWait() {
        TComputersGame game(TComputerPace::Slow);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.window));
        std::vector<size_t> movesSeen;
        QString heard;
        TGridPoint free{};
        game.inWait = [&](size_t count) {
            const size_t moves = game.window.Game().Moves().size();
            if (count == 1)
                game.InTheWait([&, moves] {
                    for (const TGridPoint p : {TGridPoint{3, 3}, {1, 1}, {5, 5}, {2, 2}})
                        if (game.window.Game().IsFree(p)) free = p;
                    ClickAt(game.window.windowHandle(),
                            game.window.BoardView().mapTo(&game.window, ToPixel(free)));
                    heard = Heard(game.window);
                    movesSeen.push_back(game.window.Game().Moves().size() - moves);
                });
            if (count == 2)
                game.InTheWait([&] {
                    QTest::keyClick(&game.window, Qt::Key_N, Qt::ControlModifier);
                    movesSeen.push_back(game.window.Game().Moves().size());
                });
            if (count == 3)
                game.InTheWait([&, moves] {
                    game.window.close();
                    movesSeen.push_back(game.window.Game().Moves().size() - moves);
                });
        };
        game.window.StartNewGame();
        // The press played nothing; the new game had its first move; the close, nothing more.
        QCOMPARE(movesSeen, (std::vector<size_t>{0, 1, 0}));
        QCOMPARE(heard, ComputerToMoveNews());
        QCOMPARE(game.waits.size(), 3u);
        QVERIFY(!game.window.Game().InProgress());
        QCOMPARE(game.window.Game().Moves().size(), 2u);
        QVERIFY(game.messages.isEmpty());
    }
};

OFFSCREEN_TEST_MAIN(TComputerPaceTest)
#include "computer_pace_test.moc"
