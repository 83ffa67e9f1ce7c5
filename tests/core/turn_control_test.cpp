// Turn control on its own, with a stand-in for the window: a listener that logs what it is told
// and an event pump that runs what a test queued for it, as the window's events would run.
#include "computer/position_analysis.h"
#include "computer/strength.h"
#include "game/self_play.h"
#include "game/turn_control.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Red, player 1, one move from joining the top and bottom edges of a board of size 3, with red
// to move; red wins at (1, 5).
const std::vector<TGridPoint> RedToTheBrinkOfAWin{{1, 1}, {5, 1}, {1, 3}, {5, 3}};
constexpr TGridPoint RedWins{1, 5};

std::string At(TGridPoint p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// Logs what turn control reports and runs, at each round of the pump, the actions queued for it
// before that round began; the winner message runs the actions queued for it in its own loop.
struct TStandIn : TTurnListener {
    std::vector<std::string> log;
    std::deque<std::function<void()>> inPump;
    std::deque<std::function<void()>> inMessage;
    TTurnControl turns{*this, [this] { Pump(); }};

    void Pump() {
        log.push_back("pump");
        std::deque<std::function<void()>> round;
        round.swap(inPump);
        for (; !round.empty(); round.pop_front()) round.front()();
    }
    void GameStarted() override { log.push_back("start " + std::to_string(turns.Game().Size())); }
    void LinkPlaced(int32_t player, TGridPoint point) override {
        log.push_back("link " + std::to_string(player) + " " + At(point));
    }
    void MoveShown() override { log.push_back("shown"); }
    void Won(int32_t winner) override {
        log.push_back("won " + std::to_string(winner));
        std::deque<std::function<void()>> loop;
        loop.swap(inMessage);
        for (; !loop.empty(); loop.pop_front()) loop.front()();
    }
    void TakenBack(const std::vector<TGridPoint>& moves) override {
        log.push_back("taken back " + std::to_string(moves.size()));
    }
    void Hinted(THint hint) override { log.push_back("hint " + At(hint.crossing)); }
    void LosingMove(int32_t player, TGridPoint point) override {
        log.push_back("losing " + std::to_string(player) + " " + At(point));
    }
    void PressRefused() override { log.push_back("refused"); }
    void CommandDone() override { log.push_back("done"); }
    void Closed() override { log.push_back("closed"); }

    void PersonsGame(int32_t size) {
        turns.SetComputer(RedPlayer, false);
        turns.SetComputer(BluePlayer, false);
        turns.NewGame(size);
        log.clear();
    }
    // Whether each of take back, play again and the hint would act now.
    std::string Commands() const {
        return std::string(turns.CanTakeBack() ? "u" : "-") + (turns.CanRedo() ? "r" : "-") +
               (turns.CanHint() ? "h" : "-");
    }
};

// A move and what its pump runs, between two persons: a press in the pump plays for the player
// to move then, through a nested move that stops once shown; the chain below it then hands off.
TEST(TurnControl, PressInTheEventPumpPlaysANestedMove) {
    TStandIn window;
    window.PersonsGame(5);
    window.inPump.push_back([&] { window.turns.Press(TGridPoint{3, 3}); });
    window.turns.Press(TGridPoint{1, 1});
    EXPECT_EQ(window.log, (std::vector<std::string>{"link 1 1,1", "shown", "pump", "link 2 3,3",
                                                    "shown", "done", "done"}));
    EXPECT_EQ(window.turns.Game().Moves(), (std::vector<TGridPoint>{{1, 1}, {3, 3}}));
    EXPECT_FALSE(window.turns.Running());
}

// Against the computer, the computer's answer comes after the pump of the person's move, on the
// state the pump left: a box unticked there leaves the turn to a person.
TEST(TurnControl, HandOffActsOnWhatThePumpLeft) {
    for (const bool untickedInPump : {false, true}) {
        TStandIn window;
        window.PersonsGame(5);
        window.turns.SetComputer(BluePlayer, true);
        if (untickedInPump)
            window.inPump.push_back([&] { window.turns.ComputerBoxChanged(BluePlayer, false); });
        window.turns.Press(TGridPoint{1, 1});
        EXPECT_EQ(window.turns.Game().Moves().size(), untickedInPump ? 1u : 2u);
        EXPECT_EQ(window.turns.Game().PlayerToMove(), untickedInPump ? BluePlayer : RedPlayer);
    }
}

// Take back, play again and the hint wait while turn control runs: asked in the pump of a
// move, they do nothing; once it has returned, they act.
TEST(TurnControl, CommandsWaitWhileTurnControlRuns) {
    TStandIn window;
    window.PersonsGame(5);
    window.turns.Press(TGridPoint{1, 1});
    window.turns.TakeBack();
    std::string inPump;
    window.inPump.push_back([&] {
        inPump = window.Commands();
        window.turns.TakeBack();
        window.turns.Redo();
        window.turns.Hint();
    });
    window.log.clear();
    window.turns.Press(TGridPoint{2, 0});
    EXPECT_EQ(inPump, "---");
    EXPECT_EQ(window.log, (std::vector<std::string>{"shown", "pump", "done"}));
    EXPECT_EQ(window.Commands(), "-rh");
    window.turns.Redo();
    EXPECT_EQ(window.turns.Game().Moves(), (std::vector<TGridPoint>{{1, 1}}));
    EXPECT_EQ(window.Commands(), "u-h");
}

// Whether a command may act changes without another report once a run of moves is over and
// when who plays changes; a new game and closing may act in the pump of a move, until the
// window closes.
TEST(TurnControl, CommandsChangeAfterARunAndAChangeOfPlayers) {
    struct TCounting : TStandIn {
        int changes = 0;
        void CommandsChanged() override { ++changes; }
    } window;
    window.PersonsGame(5);
    window.changes = 0;
    int changesInPump = -1;
    bool newGameInPump = false, quitInPump = false;
    window.inPump.push_back([&] {
        changesInPump = window.changes;
        newGameInPump = window.turns.CanNewGame();
        quitInPump = window.turns.CanQuit();
    });
    window.turns.PlayMove({1, 1});
    EXPECT_EQ(changesInPump, 0);
    EXPECT_EQ(window.changes, 1);
    EXPECT_TRUE(newGameInPump && quitInPump);
    window.turns.SetComputer(BluePlayer, true);
    EXPECT_EQ(window.changes, 2);
    window.turns.Close();
    EXPECT_FALSE(window.turns.CanNewGame() || window.turns.CanQuit());
}

// A new game started in the winner message's own loop stays on, and the move that showed the
// message plays it on: with both players computers it is played to its end, as a game from the
// generator's state at its start plays, and the first game makes no further move.
TEST(TurnControl, NewGameInsideTheWinnerMessagePlaysOn) {
    TStandIn window;
    window.PersonsGame(3);
    for (const TGridPoint move : RedToTheBrinkOfAWin) window.turns.PlayMove(move);
    uint32_t state = 0;
    window.inMessage.push_back([&] {
        window.turns.SetComputer(RedPlayer, true);
        window.turns.SetComputer(BluePlayer, true);
        window.turns.SetStrength(MinStrength);
        state = window.turns.Game().RandomState();
        window.turns.NewGame(3);
    });
    window.log.clear();
    window.turns.PlayMove(RedWins);
    const TSelfPlayGame expected = PlaySelfGame(3, MinStrength, state);
    EXPECT_EQ(window.turns.Game().Moves(), expected.moves);
    EXPECT_EQ(window.turns.Game().Winner(), std::optional<int32_t>(expected.winner));
    EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "start 3"), 1);
    EXPECT_EQ(window.log.front(), "link 1 1,5");
    EXPECT_EQ(window.log[1], "won 1");
    EXPECT_EQ(window.log.back(), "won " + std::to_string(expected.winner));
    // Each move of the new game but its first and its last is shown and then pumped once.
    EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "pump"),
              static_cast<std::ptrdiff_t>(expected.moves.size()) - 2);
}

// The first free crossing of the board, row by row.
TGridPoint FirstFree(const TGame& game) {
    for (int32_t y = 0; y <= 2 * game.Size(); ++y)
        for (int32_t x = 0; x <= 2 * game.Size(); ++x)
            if (game.IsFree({x, y})) return {x, y};
    return {-1, -1};
}

// Presses in the pump of a game between two computers, on crossings its moves leave free, play
// nothing: the game is the computer's own, move for move.
TEST(TurnControl, PressesInAComputersGamePlayNothing) {
    TStandIn window;
    window.turns.SetComputer(RedPlayer, true);
    window.turns.SetComputer(BluePlayer, true);
    window.turns.SetStrength(MinStrength);
    uint32_t state = window.turns.Game().RandomState();
    int presses = 0;
    std::function<void()> press = [&] {
        ++presses;
        window.turns.Press(FirstFree(window.turns.Game()));
        window.inPump.push_back(press);
    };
    window.inPump.push_back(press);
    window.turns.NewGame(6);
    const TSelfPlayGame expected = PlaySelfGame(6, MinStrength, state);
    EXPECT_EQ(window.turns.Game().Moves(), expected.moves);
    EXPECT_EQ(window.turns.Game().Winner(), std::optional<int32_t>(expected.winner));
    EXPECT_GT(presses, 10);
    EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "refused"), presses);
}

// A second press right after one's own move, in its pump, plays nothing for the computer, on
// the same crossing (a double click) or on another: the person's link, then the computer's own
// answer, as without the second press.
TEST(TurnControl, SecondPressAgainstTheComputerPlaysNothing) {
    const auto play = [](std::optional<TGridPoint> second) {
        TStandIn window;
        window.PersonsGame(5);
        window.turns.SetComputer(BluePlayer, true);
        if (second) window.inPump.push_back([&window, second] { window.turns.Press(second); });
        window.turns.Press(TGridPoint{3, 3});
        EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "refused"), second ? 1 : 0);
        EXPECT_FALSE(window.turns.ComputerPlaysNext());
        return window.turns.Game().Moves();
    };
    const std::vector<TGridPoint> alone = play(std::nullopt);
    ASSERT_EQ(alone.size(), 2u);
    for (const TGridPoint second : {TGridPoint{3, 3}, TGridPoint{5, 5}})
        EXPECT_EQ(play(second), alone) << At(second);
}

// Taking back stops where a person is to move, and is not offered where none lies behind:
// with the computer as either player, at the start, mid-game and once the game is won. Each
// take-back undoes one of the person's moves with the computer's answers to it.
TEST(TurnControl, TakingBackNeverLeavesTheComputerToMove) {
    struct TCase {
        int32_t computer;
        int personMoves; // -1: until the game is won
    };
    for (const TCase test : {TCase{RedPlayer, 0}, TCase{RedPlayer, 2}, TCase{RedPlayer, -1},
                             TCase{BluePlayer, 0}, TCase{BluePlayer, 2}, TCase{BluePlayer, -1}}) {
        SCOPED_TRACE("computer " + std::to_string(test.computer) + ", " +
                     std::to_string(test.personMoves) + " moves");
        TStandIn window;
        window.turns.SetComputer(RedPlayer, test.computer == RedPlayer);
        window.turns.SetComputer(BluePlayer, test.computer == BluePlayer);
        window.turns.SetStrength(MinStrength);
        window.turns.NewGame(3);
        const TGame& game = window.turns.Game();
        int played = 0;
        while (game.InProgress() && played != test.personMoves) {
            window.turns.Press(FirstFree(game));
            ++played;
        }
        EXPECT_EQ(game.Status(), test.personMoves < 0 ? TGameStatus::Won : TGameStatus::Playing);
        int takenBack = 0;
        while (window.turns.CanTakeBack()) {
            window.turns.TakeBack();
            ++takenBack;
            EXPECT_TRUE(game.InProgress());
            EXPECT_FALSE(window.turns.IsComputer(game.PlayerToMove()));
        }
        EXPECT_EQ(takenBack, played);
        // The computer's opening stays; taking back again does nothing.
        const size_t left = test.computer == RedPlayer ? 1 : 0;
        EXPECT_EQ(game.Moves().size(), left);
        window.turns.TakeBack();
        EXPECT_EQ(game.Moves().size(), left);
        EXPECT_EQ(window.Commands(), takenBack > 0 ? "-rh" : "--h");
    }
}

// A close in the pump of a game between two computers ends it at the next hand-off; nothing
// starts a game after it.
TEST(TurnControl, CloseStopsTheChain) {
    TStandIn window;
    window.turns.SetComputer(RedPlayer, true);
    window.turns.SetComputer(BluePlayer, true);
    window.turns.SetStrength(MinStrength);
    window.inPump.push_back([&] { window.inPump.push_back([&] { window.turns.Close(); }); });
    window.turns.NewGame(6);
    EXPECT_EQ(window.turns.Game().Moves().size(), 2u);
    EXPECT_EQ(window.turns.Game().Status(), TGameStatus::NoGame);
    EXPECT_EQ(window.log.back(), "done");
    EXPECT_EQ(window.log[window.log.size() - 2], "closed");
    window.log.clear();
    window.turns.NewGame(6);
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(window.Commands(), "---");
}

} // namespace

// With losing moves flagged, a person's move that lets a won game go is reported once its link
// stands and before it is shown; a move that keeps the win, or the loser's any move, is not. Not
// flagged, nothing is reported. Who wins is asked of the same analysis the whole game long.
TEST(TurnControl, LosingMovesOfAPerson) {
    for (const bool flagged : {true, false}) {
        TStandIn window;
        window.turns.SetFlagLosingMoves(flagged);
        window.PersonsGame(4);
        // Each player plays its first winning move, by x then y, or its first free crossing when
        // it has none, until one who wins has a move that loses, and plays it.
        std::optional<TGridPoint> losing;
        int32_t loser = 0;
        while (!losing && window.turns.Game().InProgress()) {
            const TGame& game = window.turns.Game();
            const TPerfectPlay play = AnalysePosition(game.Board(), 4, game.PlayerToMove());
            EXPECT_EQ(window.turns.PerfectWinner(), play.winner);
            if (play.winner == game.PlayerToMove())
                for (int32_t x = 1; x < 8 && !losing; ++x)
                    for (int32_t y = 1; y < 8 && !losing; ++y)
                        if (game.IsFree({x, y}) &&
                            std::ranges::find(play.winningMoves, TGridPoint{x, y}) ==
                                play.winningMoves.end())
                            losing = TGridPoint{x, y};
            if (losing) {
                loser = game.PlayerToMove();
                window.log.clear();
                window.turns.Press(*losing);
            } else {
                // The loser plays its first free crossing.
                TGridPoint next{-1, -1};
                for (int32_t x = 7; x >= 1; --x)
                    for (int32_t y = 7; y >= 1; --y)
                        if (game.IsFree({x, y})) next = {x, y};
                window.turns.Press(play.winningMoves.empty() ? next : play.winningMoves.front());
                EXPECT_EQ(std::ranges::count_if(
                              window.log,
                              [](const std::string& line) { return line.starts_with("losing"); }),
                          0);
            }
        }
        ASSERT_TRUE(losing);
        std::vector<std::string> expected{"link " + std::to_string(loser) + " " + At(*losing)};
        if (flagged) expected.push_back("losing " + std::to_string(loser) + " " + At(*losing));
        expected.insert(expected.end(), {"shown", "pump", "done"});
        EXPECT_EQ(window.log, expected);
        EXPECT_EQ(window.turns.PerfectWinner(), Opponent(loser));
    }
}
