#include "computer/strength.h"
#include "game/self_play.h"
#include "links_in_play.h"
#include "offscreen_main.h"
#include "window/board/board_picture.h"
#include "window/main_window.h"
#include "window_input.h"

#include <QWindow>
#include <random>
#include <sys/resource.h>

namespace {

struct TComputerGame {
    int moves = 0;
    int messages = 0;
    uintptr_t depthAtWin = 0; // frame address where the winner message is shown
};

// Both players are computers, from a new game to its winner message.
TComputerGame PlayComputerGame(int32_t size) {
    TMainWindow window;
    TComputerGame game;
    window.SetWinnerMessage([&](const QString&) {
        ++game.messages;
        game.depthAtWin = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    });
    window.ComputerBox(1).setChecked(true);
    window.SizeEdit().setValue(size);
    window.StartNewGame();
    game.moves = LinksInPlay(window.Game().Board(), size);
    return game;
}

// Presses "Nouvelle partie" in the event pump, as the window system delivers a click, once the
// game under way has made the given number of moves, for the given number of games.
class TNewGamePresser : public QObject {
    Q_OBJECT

  public:
    TNewGamePresser(TMainWindow& window, int movesBetween, int presses)
        : window_(window), movesBetween_(movesBetween), left_(presses) {
        Post();
    }
    int pressed = 0;

  protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        // One round of the pump for each move; the next round is posted before the click,
        // which runs the new game.
        Post();
        if (++rounds_ % movesBetween_ == 0 && left_ > 0) {
            --left_;
            ++pressed;
            ClickControl(window_.NewGameButton());
        }
        return true;
    }

  private:
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    TMainWindow& window_;
    int movesBetween_;
    int left_;
    int rounds_ = 0;
};

// The stack that a chain of computer moves with every kind of event inside it may take, well
// above what it needs and well below the 256 KiB it runs in.
constexpr intptr_t MaxStackInAChain = 64 * 1024;

// At each round of the pump, one of a person's actions drawn from a seeded generator: a press
// of "Nouvelle partie", a box unticked and ticked again, a press on a crossing, or the board's
// keys; the last action is always a press of "Nouvelle partie". Notes the deepest stack seen.
class TMixedEvents : public QObject {
    Q_OBJECT

  public:
    TMixedEvents(TMainWindow& window, int actions, uintptr_t base)
        : window_(window), left_(actions), base_(base) {
        Post();
    }
    bool Done() const { return left_ == 0; }
    int newGames = 0;
    intptr_t deepest = 0;
    uint32_t stateAtLastNewGame = 0;

  protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        deepest = std::max(deepest, static_cast<intptr_t>(base_ - reinterpret_cast<uintptr_t>(
                                                                      __builtin_frame_address(0))));
        if (left_ == 0) return true;
        Post();
        const int action = --left_ == 0 ? 0 : static_cast<int>(random_() % 4);
        switch (action) {
        case 0:
            ++newGames;
            stateAtLastNewGame = window_.Game().RandomState();
            ClickControl(window_.NewGameButton());
            break;
        case 1: {
            QCheckBox& box = window_.ComputerBox(static_cast<int32_t>(random_() % 2) + 1);
            ClickControl(box);
            ClickControl(box);
            break;
        }
        case 2: {
            const auto x = static_cast<int32_t>(random_() % 19) + 1;
            const auto y = static_cast<int32_t>(random_() % 10) * 2 + x % 2;
            ClickAt(window_.windowHandle(), window_.BoardView().mapTo(&window_, ToPixel({x, y})));
            break;
        }
        default:
            QTest::keyClick(&window_.BoardView(), Qt::Key_Right);
            QTest::keyClick(&window_.BoardView(), Qt::Key_Space);
        }
        return true;
    }

  private:
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    TMainWindow& window_;
    int left_;
    uintptr_t base_;
    std::mt19937 random_{20261218};
};

} // namespace

// Run under a small stack limit (see small_stack.sh): a whole game between two computers must
// not need a stack that grows with the number of moves.
class TStackTest : public QObject {
    Q_OBJECT

  private slots:
    void stackIsSmall() {
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_STACK, &limit), 0);
        QVERIFY2(limit.rlim_cur <= 256 * 1024, "run this test under small_stack.sh");
    }

    void twoComputersPlayAWholeGameOfSize10() {
        const TComputerGame small = PlayComputerGame(3);
        const TComputerGame large = PlayComputerGame(10);
        QCOMPARE(large.messages, 1);
        // A chain across a board of size 10 takes at least 10 links of the winner.
        QVERIFY(large.moves >= 19 && large.moves <= 181);
        // The same stack depth after many more moves: the hand-off does not nest.
        const auto growth = static_cast<intptr_t>(small.depthAtWin - large.depthAtWin);
        QVERIFY2(std::abs(growth) < 1024, qPrintable(QString::number(growth)));
    }

    // A press of "Nouvelle partie" in the pump of a game under way starts the new game there,
    // and the chain under way plays it on: three presses leave one game, played to its end.
    void newGamesPressedInsideAGameOfSize10() {
        TMainWindow window;
        int messages = 0;
        window.SetWinnerMessage([&](const QString&) { ++messages; });
        window.ComputerBox(1).setChecked(true);
        window.SizeEdit().setValue(10);
        window.StrengthSlider().setValue(500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A game of size 10 has at least 19 moves, so each press comes before its game ends.
        TNewGamePresser presser(window, 15, 3);
        window.StartNewGame();
        QCOMPARE(presser.pressed, 3);
        // Only the last game ends with a win; the ones it replaced make no more moves.
        QCOMPARE(messages, 1);
        QVERIFY(!window.Game().InProgress());
    }

    void eventsByTheHundredInsideAChain_data() {
        QTest::addColumn<int>("actions");
        QTest::newRow("3") << 3;
        QTest::newRow("300") << 300;
        QTest::newRow("1500") << 1500;
    }

    // Presses of "Nouvelle partie", ticks of both boxes, presses on the board and its keys, one
    // at each round of the pump of a game between two computers: the stack stays as deep as
    // with a few of them, and the game left on the board is the one the last press started,
    // played as a game from that generator state plays.
    void eventsByTheHundredInsideAChain() {
        QFETCH(int, actions);
        TMainWindow window;
        int messages = 0;
        window.SetWinnerMessage([&](const QString&) { ++messages; });
        window.ComputerBox(1).setChecked(true);
        window.SizeEdit().setValue(10);
        window.StrengthSlider().setValue(MinStrength);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto base = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        TMixedEvents events(window, actions, base);
        window.StartNewGame();
        // A game may end between two actions; the rest of them then come from the main loop.
        while (!events.Done() || window.Game().InProgress()) QCoreApplication::processEvents();
        qInfo("%d actions, %d of them new games: at most %lld bytes of stack below the test",
              actions, events.newGames, static_cast<long long>(events.deepest));
        QVERIFY2(events.deepest < MaxStackInAChain, qPrintable(QString::number(events.deepest)));
        QVERIFY(messages >= 1);

        uint32_t state = events.stateAtLastNewGame;
        const TSelfPlayGame expected = PlaySelfGame(10, MinStrength, state);
        QVERIFY(window.Game().Moves() == expected.moves);
        QCOMPARE(window.Game().Winner(), std::optional<int32_t>(expected.winner));
    }
};

OFFSCREEN_TEST_MAIN(TStackTest)
#include "stack_test.moc"
