#include "offscreen_main.h"
#include "window/main_window.h"
#include "window_input.h"

#include <QWindow>
#include <sys/resource.h>

namespace {

struct TComputerGame {
    int moves = 0;
    int messages = 0;
    uintptr_t depthAtWin = 0; // frame address where the winner message is shown
};

// Both players are computers, from a new game to its winner message.
TComputerGame PlayComputerGame(int32_t size) {
    TMainWindow form;
    TComputerGame game;
    form.SetWinnerMessage([&](const QString&) {
        ++game.messages;
        game.depthAtWin = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    });
    form.ComputerBox(1).setChecked(true);
    form.SizeEdit().setValue(size);
    form.StartNewGame();
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            game.moves += IsInteriorCrossing({x, y}, size) && Cell(form.Game().Board(), x, y) > 0;
    return game;
}

// Presses "Nouvelle partie" in the event pump, as the window system delivers a click, once the
// game under way has made the given number of moves, for the given number of games.
class TNewGamePresser : public QObject {
  public:
    TNewGamePresser(TMainWindow& form, int movesBetween, int presses)
        : form_(form), movesBetween_(movesBetween), left_(presses) {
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
            ClickControl(form_.NewGameButton());
        }
        return true;
    }

  private:
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    TMainWindow& form_;
    int movesBetween_;
    int left_;
    int rounds_ = 0;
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

    // Each press plays a whole new game inside the pump of the one under way, so three presses
    // nest three games, and the last one runs to its end on top of them.
    void newGamesPressedInsideAGameOfSize10() {
        TMainWindow form;
        int messages = 0;
        uintptr_t depthAtWin = 0;
        form.SetWinnerMessage([&](const QString&) {
            ++messages;
            depthAtWin = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        });
        form.ComputerBox(1).setChecked(true);
        form.SizeEdit().setValue(10);
        form.StrengthSlider().setValue(500);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A game of size 10 has at least 19 moves, so each press comes before its game ends.
        TNewGamePresser presser(form, 15, 3);
        const auto base = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        form.StartNewGame();
        QCOMPARE(presser.pressed, 3);
        // Only the innermost game ends with a win; the ones it interrupted make no more moves.
        QCOMPARE(messages, 1);
        QVERIFY(!form.Game().InProgress());
        qInfo("stack at the winner message: %lld bytes below the test",
              static_cast<long long>(base - depthAtWin));
    }
};

OFFSCREEN_TEST_MAIN(TStackTest)
#include "stack_test.moc"
