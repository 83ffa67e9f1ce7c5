// What the narrator tells, fed by turn control without the window: plain widgets stand in for
// the board view and the name labels, and the event pump is the test's own.
#include "computer/strength.h"
#include "game/turn_control.h"
#include "offscreen_main.h"
#include "window/announcer.h"
#include "window/narrator.h"
#include "window/wording.h"

#include <QWidget>
#include <functional>
#include <utility>

namespace {

// Tells the narrator what turn control reports, as the window does; the pump notes what has
// been announced so far.
struct TNarratedGame : TTurnListener {
    QWidget board, label1, label2;
    TAnnouncer announcer{nullptr};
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
    void Won(int32_t winner) override { narrator.Won(winner); }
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
    // Against the computer, the person's move and the answer are told together once the press
    // is answered; the take-back's notice heads the board's description until the cursor
    // leaves its crossing.
    void personAgainstTheComputer() {
        TNarratedGame game;
        game.turns.SetComputer(BluePlayer, true);
        game.turns.NewGame(3);
        QCOMPARE(game.Heard(),
                 QStringLiteral("Nouvelle partie, taille 3. Au tour du joueur 1, rouge."));
        QCOMPARE(game.label1.accessibleDescription(), QStringLiteral(u"\u00e0 jouer"));
        game.turns.Press(TGridPoint{3, 3});
        const TGridPoint answer = game.turns.Game().Moves().at(1);
        // Nothing more is told in the pumps of the move and of the answer.
        const QString start = game.heardInPump.value(0);
        QCOMPARE(game.heardInPump, (QStringList{start, start}));
        QVERIFY(start.startsWith(QStringLiteral("Nouvelle partie")));
        QCOMPARE(game.Heard(), MoveNews(RedPlayer, {3, 3}) + u' ' + MoveNews(BluePlayer, answer));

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
        QCOMPARE(game.Heard(), MoveNews(winner, moves.back()));
        QVERIFY(game.Described().startsWith(WinNews(winner)));
    }
};

OFFSCREEN_TEST_MAIN(TNarratorTest)
#include "narrator_test.moc"
