#include "offscreen_main.h"
#include "window/unit1.h"

#include <sys/resource.h>

namespace {

struct TComputerGame {
    int moves = 0;
    int messages = 0;
    uintptr_t depthAtWin = 0; // frame address where the winner message is shown
};

// Both players are computers, from a new game to its winner message.
TComputerGame PlayComputerGame(int32_t size) {
    TForm1 form;
    TComputerGame game;
    form.ShowMessage = [&](const QString&) {
        ++game.messages;
        game.depthAtWin = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    };
    form.case1.setChecked(true);
    form.val.setValue(size);
    form.Button1Click();
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            game.moves += IsInteriorCrossing({x, y}, size) && Cell(form.Board, x, y) > 0;
    return game;
}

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
};

OFFSCREEN_TEST_MAIN(TStackTest)
#include "stack_test.moc"
