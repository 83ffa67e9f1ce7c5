// Perfect play in the window. "Ordinateur imbattable": the computer that plays player 1 with it
// on wins every game, and with it off the games are the usual computer's, move for move; the
// person's moves are the usual computer's choice for blue, from a generator of the test's own,
// clicked on the board view. "Signaler les coups perdants": a person's move that lets a won game
// go is said and marked until the next move.
#include "computer/move_choice.h"
#include "computer/position_analysis.h"
#include "game/game.h"
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/announcer.h"
#include "window/main_window.h"
#include "window/wording.h"

#include <QAction>
#include <algorithm>
#include <optional>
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

QString Heard(TMainWindow& window) {
    return window.findChild<TAnnouncer*>()->accessibleName();
}

// Two people at size 3 play each one's first free crossing, by x then y, that keeps a win,
// else the first free one, until the player to move has both a winning move and one that is
// not; returns that player's first move that loses, or (-1, -1) if the game ends first.
TGridPoint ToALosingChoice(TWindowGame& game) {
    game.StartHumanGame(3);
    for (;;) {
        const TGame& played = game.window.Game();
        if (!played.InProgress()) return {-1, -1};
        const TPerfectPlay play = AnalysePosition(played.Board(), 3, played.PlayerToMove());
        std::optional<TGridPoint> losing;
        std::optional<TGridPoint> free;
        for (int32_t x = 1; x < 6; ++x)
            for (int32_t y = 1; y < 6; ++y)
                if (played.IsFree({x, y})) {
                    if (!free) free = TGridPoint{x, y};
                    if (!losing && std::ranges::find(play.winningMoves, TGridPoint{x, y}) ==
                                       play.winningMoves.end())
                        losing = TGridPoint{x, y};
                }
        if (!play.winningMoves.empty() && losing) return *losing;
        game.Click(play.winningMoves.empty() ? *free : play.winningMoves.front());
    }
}

} // namespace

class TPerfectPlayTest : public QObject {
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

    // On, the move that lets the game go is said after its own news and crossed out on the
    // screen, with the note as the board's tooltip, until the next move; a move that keeps the
    // win says nothing. Off, nothing is said or drawn.
    void losingMoveFlagged() {
        for (const bool on : {true, false}) {
            TWindowGame game;
            QVERIFY(!game.window.FlagLosingMovesEntry().isChecked() || !on);
            game.window.FlagLosingMovesEntry().setChecked(on);
            const TGridPoint losing = ToALosingChoice(game);
            QVERIFY(game.window.Game().IsFree(losing));
            QVERIFY(game.window.BoardView().toolTip().isEmpty());
            QVERIFY(!Heard(game.window).contains(LosingMoveNote()));
            game.Click(losing);
            QCOMPARE(Heard(game.window).endsWith(LosingMoveNote()), on);
            QCOMPARE(game.window.BoardView().LosingMark(),
                     on ? std::optional(ToPixel(losing)) : std::nullopt);
            QCOMPARE(game.window.BoardView().toolTip(), on ? LosingMoveNote() : QString());
            const QImage screen = game.window.BoardView().grab().toImage();
            QCOMPARE(screen.pixelColor(ToPixel(losing) + QPoint(4, 4)) == Qt::black, on);

            // The opponent's winning move says nothing and takes the mark away.
            const TGame& played = game.window.Game();
            const TPerfectPlay play = AnalysePosition(played.Board(), 3, played.PlayerToMove());
            QVERIFY(!play.winningMoves.empty());
            game.Click(play.winningMoves.front());
            QVERIFY(!Heard(game.window).contains(LosingMoveNote()));
            QCOMPARE(game.window.BoardView().LosingMark(), std::nullopt);
            QVERIFY(game.window.BoardView().toolTip().isEmpty());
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

OFFSCREEN_TEST_MAIN(TPerfectPlayTest)
#include "perfect_play_test.moc"
