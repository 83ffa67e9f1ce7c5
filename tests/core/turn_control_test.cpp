// Turn control on its own, with a stand-in for the window: a listener that logs what it is told
// and an event pump that runs what a test queued for it, as the window's events would run.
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
    void Hinted(TGridPoint hint) override { log.push_back("hint " + At(hint)); }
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
