// "Ordinateur imbattable" in the window: the computer that plays player 1 with it on wins every
// game, and with it off the games are the usual computer's, move for move. The person's moves
// are the usual computer's choice for blue, from a generator of the test's own, clicked on the
// board view.
#include "computer/move_choice.h"
#include "game/game.h"
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/main_window.h"

#include <QAction>
#include <vector>

namespace {

constexpr int32_t Strength = 500;

// Plays a game with the computer as red and the person as blue, the person's moves drawn from
// its own generator; returns the moves.
std::vector<TGridPoint> PlayAgainstComputer(TWindowGame& game, int32_t size, uint32_t personSeed) {
    game.window.ComputerBox(BluePlayer).setChecked(false);
    game.window.ComputerBox(RedPlayer).setChecked(false);
    game.window.StrengthSlider().setValue(Strength);
    game.window.SizeEdit().setValue(size);
    game.window.StartNewGame();
    game.window.ComputerBox(RedPlayer).setChecked(true);
    uint32_t person = personSeed;
    while (game.window.Game().InProgress()) {
        const TGame& played = game.window.Game();
        [&] { QCOMPARE(played.PlayerToMove(), BluePlayer); }();
        game.Click(ChooseMove(played.Board(), size, BluePlayer, Strength, person));
    }
    return game.window.Game().Moves();
}

// The same game played by the core alone, the usual computer for red.
std::vector<TGridPoint> UsualGame(int32_t size, uint32_t personSeed) {
    TGame game;
    game.Start(size);
    uint32_t person = personSeed;
    while (game.InProgress()) {
        const TGridPoint move = game.PlayerToMove() == RedPlayer
                                    ? game.ComputerChoice(Strength)
                                    : ChooseMove(game.Board(), size, BluePlayer, Strength, person);
        game.Play(move);
    }
    return game.Moves();
}

} // namespace

class TUnbeatableTest : public QObject {
    Q_OBJECT

  private slots:
    // Among these games the usual computer loses two (size 3 with seed 4242, size 10 with
    // seed 1), so the person's moves do find its slips.
    void sizesAndSeeds_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<uint>("seed");
        for (const int size : {3, 4, 5, 7, 10})
            for (const uint seed : {1U, 77U, 4242U})
                QTest::addRow("size %d, seed %u", size, seed) << size << seed;
    }

    void sizesAndSeeds() {
        QFETCH(int, size);
        QFETCH(uint, seed);
        {
            TWindowGame game;
            game.window.UnbeatableEntry().setChecked(true);
            PlayAgainstComputer(game, size, seed);
            QCOMPARE(game.window.Game().Winner(), std::optional<int32_t>(RedPlayer));
            QCOMPARE(game.messages.size(), 1);
        }
        {
            TWindowGame game;
            game.window.UnbeatableEntry().setChecked(false);
            const std::vector<TGridPoint> moves = PlayAgainstComputer(game, size, seed);
            QCOMPARE(moves, UsualGame(size, seed));
        }
    }

    // Off at first; the entry is what turn control plays by.
    void entryOffAtFirst() {
        TWindowGame game;
        QCOMPARE(game.window.UnbeatableEntry().text(), QStringLiteral("Ordinateur imbattable"));
        QVERIFY(game.window.UnbeatableEntry().isCheckable());
        QVERIFY(!game.window.UnbeatableEntry().isChecked());
        game.window.UnbeatableEntry().setChecked(true);
        QVERIFY(game.window.Turns().Unbeatable());
        game.window.UnbeatableEntry().setChecked(false);
        QVERIFY(!game.window.Turns().Unbeatable());
    }
};

OFFSCREEN_TEST_MAIN(TUnbeatableTest)
#include "unbeatable_test.moc"
