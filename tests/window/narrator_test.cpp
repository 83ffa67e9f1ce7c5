// What the narrator tells, fed by turn control without the window: plain widgets stand in for
// the board view and the name labels, and the event pump is the test's own.
#include "computer/strength.h"
#include "game/turn_control.h"
#include "offscreen_main.h"
#include "window/announcer.h"
#include "window/narrator.h"
#include "window/wording.h"

#include <QWidget>
#include <chrono>
#include <functional>
#include <utility>

namespace {

// Tells the narrator what turn control reports, as the window does; the pump notes what has
// been announced so far.
struct TNarratedGame : TTurnListener {
    QWidget board, label1, label2;
    // The announcer's clock, moved on by the test.
    TAnnouncer::TClock::time_point now{};
    TAnnouncer announcer{nullptr, [this] { return now; }};
    QStringList heardInPump;
    // Run once by the next round of the pump, after what was heard so far is noted.
    std::function<void()> inPump;
    TTurnControl turns{*this, [this] {
                           heardInPump << announcer.accessibleName();
                           if (inPump) std::exchange(inPump, nullptr)();
                       }};
    TNarrator narrator{turns, announcer, {board, label1, label2}};
    TGridPoint cursor{3, 3};

    void GameStarted() override { narrator.GameStarted(cursor); }
    void LinkPlaced(int32_t player, TGridPoint point) override {
        narrator.LinkPlaced(player, point);
    }
    void MoveShown() override { narrator.MoveShown(); }
    // Run while the win is told, before the winner message shows.
    std::function<void()> inWin;
    void Won(int32_t winner) override {
        narrator.Won(winner);
        if (inWin) std::exchange(inWin, nullptr)();
        narrator.WinnerShown();
    }
    void TakenBack(const std::vector<TGridPoint>& moves) override {
        narrator.TakenBack(moves, cursor);
    }
    void Hinted(THint hint) override { narrator.Hinted(hint); }
    void PressRefused() override { narrator.PressRefused(); }
    void CommandDone() override { narrator.CommandDone(); }
    void Closed() override { narrator.Closed(); }

    QString Heard() const { return announcer.accessibleName(); }
    QString Described() const { return board.accessibleDescription(); }
};

} // namespace

class TNarratorTest : public QObject {
    Q_OBJECT

  private slots:
    // Against the computer, the answer to the person's press is told alone once the press is
    // answered; the take-back's notice heads the board's description until the cursor leaves
    // its crossing.
    void personAgainstTheComputer() {
        TNarratedGame game;
        game.turns.SetComputer(BluePlayer, true);
        game.turns.NewGame(3);
        QCOMPARE(game.Heard(),
                 QStringLiteral("Nouvelle partie, taille 3. Au tour du joueur 1, rouge."));
        QCOMPARE(game.label1.accessibleDescription(), QStringLiteral(u"\u00e0 jouer"));
        game.now += std::chrono::minutes(1);
        game.narrator.PressKey({3, 3}, true);
        game.turns.Press(TGridPoint{3, 3});
        const TGridPoint answer = game.turns.Game().Moves().at(1);
        // Nothing more is told in the pumps of the move and of the answer.
        const QString start = game.heardInPump.value(0);
        QCOMPARE(game.heardInPump, (QStringList{start, start}));
        QVERIFY(start.startsWith(QStringLiteral("Nouvelle partie")));
        QCOMPARE(game.Heard(), MoveNews(BluePlayer, answer));

        game.turns.TakeBack();
        const QString notice = TakenBackNotice({answer, {3, 3}}, RedPlayer);
        QCOMPARE(game.Heard(), notice.trimmed() + u' ' + GameStartReachedNews());
        const QString position = DescribeBoard(game.turns.Game().Board(), 3, TGameStatus::Playing,
                                               RedPlayer, {3, 3}, std::nullopt);
        QCOMPARE(game.Described(), notice + position);
        game.narrator.CursorMoved({3, 3});
        QCOMPARE(game.Described(), notice + position);
        game.narrator.CursorMoved({5, 3});
        QVERIFY(!game.Described().startsWith(notice));
    }

    // A press in the pump of the person's move, with the computer to move, says why it plays
    // nothing, after the person's move and before the computer's answer.
    void pressWhileTheComputerIsToMove() {
        TNarratedGame game;
        game.turns.SetComputer(BluePlayer, true);
        game.turns.NewGame(3);
        game.inPump = [&game] { game.turns.Press(TGridPoint{5, 5}); };
        game.turns.Press(TGridPoint{3, 3});
        QCOMPARE(game.turns.Game().Moves().size(), std::size_t(2));
        QCOMPARE(game.Heard(), MoveNews(BluePlayer, game.turns.Game().Moves().at(1)));
        QCOMPARE(game.heardInPump.value(1),
                 MoveNews(RedPlayer, {3, 3}) + u' ' + ComputerToMoveNews());
    }

    // Between two computers each move is told as it is shown, before the next one is chosen,
    // and the winning move last, the winner message saying who won.
    void betweenComputers() {
        TNarratedGame game;
        game.turns.SetComputer(RedPlayer, true);
        game.turns.SetComputer(BluePlayer, true);
        game.turns.SetStrength(MinStrength);
        game.turns.NewGame(3);
        const std::vector<TGridPoint> moves = game.turns.Game().Moves();
        const int32_t winner = *game.turns.Game().Winner();
        QCOMPARE(game.heardInPump.size(), qsizetype(moves.size()) - 1);
        for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
            const QString move = MoveNews(i % 2 == 0 ? RedPlayer : BluePlayer, moves[i]);
            // The first move is told with the game's start, and a move may bring a side close
            // to winning.
            QVERIFY2(game.heardInPump[qsizetype(i)].contains(move), qPrintable(move));
        }
        QCOMPARE(game.Heard(), MoveNews(winner, moves.back()) + u' ' + WinNews(winner));
        QVERIFY(game.Described().startsWith(WinNews(winner)));
    }

    // A move pressed on the board is said only when nothing answers it: between two persons,
    // or played again. A move played otherwise (a click) is said as before the answer.
    void pressedMoveSaidWhenUnanswered() {
        TNarratedGame persons;
        persons.turns.NewGame(3);
        persons.now += std::chrono::minutes(1);
        persons.narrator.PressKey({3, 3}, true);
        persons.turns.Press(TGridPoint{3, 3});
        QCOMPARE(persons.Heard(), MoveNews(RedPlayer, {3, 3}));

        TNarratedGame clicked;
        clicked.turns.SetComputer(BluePlayer, true);
        clicked.turns.NewGame(3);
        clicked.turns.Press(TGridPoint{3, 3});
        QCOMPARE(clicked.Heard(), MoveNews(RedPlayer, {3, 3}) + u' ' +
                                      MoveNews(BluePlayer, clicked.turns.Game().Moves().at(1)));
    }

    // A board key that comes before the news has had time to be said cuts it short: the cell
    // the cursor comes to, or the key's answer, says it first; once said, it is not said again.
    void newsCutShortIsCarried() {
        using namespace std::chrono_literals;
        TNarratedGame game;
        game.turns.SetComputer(BluePlayer, true);
        game.turns.NewGame(3);
        game.now += 60s;
        game.narrator.PressKey({3, 3}, true);
        game.turns.Press(TGridPoint{3, 3});
        const QString answer = MoveNews(BluePlayer, game.turns.Game().Moves().at(1));
        game.now += 300ms;
        QCOMPARE(game.narrator.CutShort(), answer);
        game.now += 100ms;
        game.narrator.AtEdge();
        QCOMPARE(game.Heard(), answer + u' ' + EdgeNews());
        game.now += 60s;
        QCOMPARE(game.narrator.CutShort(), QString());
        game.narrator.AtEdge();
        QCOMPARE(game.Heard(), EdgeNews());
    }

    // Between two persons, red wins down the middle column. The win is told at once, and the
    // winning move pressed on the board is not read back; the wait before the winner message is
    // the win's own, however much the keys said before; a key while it is told says it again,
    // and never that no game is in progress.
    void winToldAtOnce() {
        using namespace std::chrono_literals;
        struct TWin {
            std::chrono::milliseconds wait{};
            QString heard, keyInWin, keyAfter;
        };
        const auto play = [](bool keys) {
            TNarratedGame game;
            game.turns.NewGame(3);
            TWin win;
            game.inWin = [&game, &win] {
                win.wait = game.announcer.TimeLeftToSay();
                win.heard = game.Heard();
                game.now += 100ms;
                game.narrator.NoGame();
                game.narrator.PressKey({3, 3}, false);
                win.keyInWin = game.Heard();
            };
            for (const TGridPoint crossing : {TGridPoint{3, 1}, {4, 2}, {3, 3}, {4, 4}, {3, 5}}) {
                if (keys) {
                    game.narrator.SayCursorRow();
                    game.narrator.SayLastMoves();
                }
                game.now += 60s;
                game.narrator.PressKey(crossing, true);
                game.turns.Press(crossing);
            }
            game.now += 60s;
            game.narrator.NoGame();
            win.keyAfter = game.Heard();
            return win;
        };
        const TWin quiet = play(false);
        QCOMPARE(quiet.heard, WinNews(RedPlayer));
        QVERIFY(quiet.wait.count() > 0);
        QCOMPARE(quiet.keyInWin, WinNews(RedPlayer));
        QCOMPARE(quiet.keyAfter, NoGameNews());
        const TWin afterKeys = play(true);
        QCOMPARE(afterKeys.heard, WinNews(RedPlayer));
        QCOMPARE(afterKeys.wait, quiet.wait);
    }
};

OFFSCREEN_TEST_MAIN(TNarratorTest)
#include "narrator_test.moc"
