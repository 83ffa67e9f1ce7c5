#include "computer/strength.h"
#include "game/game.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Red, player 1, wins a board of size 3 with its fifth link, on (1, 5).
const std::vector<TGridPoint> RedWinsAtSize3{{1, 1}, {5, 1}, {1, 3}, {5, 3}, {1, 5}};

// Everything that makes up a position.
struct TPosition {
    TBoardGrid board;
    int32_t player;
    TGameStatus status;
    std::vector<TGridPoint> moves;
    uint32_t random;
    // Compares member by member, so a field added here becomes part of every comparison below.
    friend bool operator==(const TPosition&, const TPosition&) = default;
};

TPosition PositionOf(const TGame& game) {
    return {game.Board(), game.PlayerToMove(), game.Status(), game.Moves(), game.RandomState()};
}

struct THistoryCase {
    const char* name;
    // Numbers of the players that count as computers when moves are grouped. It does not decide
    // how a p step picks its move; the script does that.
    std::set<int32_t> computers;
    // Moves the players play in order; when empty, the computer's choice for either player.
    std::vector<TGridPoint> script;
    // p: the player to move plays; u: take back; r: play again; x: a move other than the one
    // taken back; n: a new game.
    std::string steps;
    size_t moves;
    int32_t player;
    TGameStatus status;
    bool redoable;
};

// How GoogleTest shows a case in its messages and its list of tests: by its name, not by its
// bytes, which hold addresses that change from run to run.
void PrintTo(const THistoryCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class GameHistory : public testing::TestWithParam<THistoryCase> {};

// After every step the game must stand exactly in the position it was in when that number of
// moves was first reached, the generator included.
TEST_P(GameHistory, RestoresEveryPosition) {
    const THistoryCase& c = GetParam();
    const TGame::TIsComputer isComputer = [&](int32_t p) { return c.computers.count(p) > 0; };
    TGame game(12345);
    game.Start(3);
    // Taking back does not rewind this index, so the script needs at least one point for every p
    // in the steps.
    size_t scripted = 0;
    std::map<size_t, TPosition> reached{{0, PositionOf(game)}};
    const auto played = [&] {
        reached[game.Moves().size()] = PositionOf(game);
        // Snapshots with more moves belong to a line of play that the new move replaced. After
        // four moves, two taken back and one new move, entry 3 is overwritten and entry 4 must go.
        reached.erase(reached.upper_bound(game.Moves().size()), reached.end());
    };
    for (const char step : c.steps) {
        switch (step) {
        case 'p': {
            // The choice may advance the game's generator, so the snapshot is taken only after the
            // move is played.
            const TGridPoint point =
                c.script.empty() ? game.ComputerChoice(DefaultStrength) : c.script[scripted++];
            ASSERT_NE(game.Play(point), TMoveOutcome::NotPlaced);
            played();
            break;
        }
        case 'u':
            game.TakeBack(isComputer);
            break;
        case 'r':
            game.RedoGroup(isComputer);
            break;
        case 'x': {
            const std::optional<TGridPoint> next = game.NextRedo();
            ASSERT_TRUE(next);
            TGridPoint other{1, 1};
            // Walks the crossings with odd x and y, row by row from (1,1). There is no end check:
            // size 3 has nine of them, and the case that uses this step has two links placed and
            // one move excluded, so at least six remain.
            while (other == *next || !game.IsFree(other))
                other = other.x < 5 ? TGridPoint{other.x + 2, other.y} : TGridPoint{1, other.y + 2};
            ASSERT_NE(game.Play(other), TMoveOutcome::NotPlaced);
            played();
            break;
        }
        case 'n':
            game.Start(3);
            reached = {{0, PositionOf(game)}};
            break;
        }
        // A missing snapshot must stop the test here, because at() below would throw.
        ASSERT_TRUE(reached.count(game.Moves().size())) << "after " << step;
        ASSERT_EQ(PositionOf(game), reached.at(game.Moves().size())) << "after " << step;
    }
    EXPECT_EQ(game.Moves().size(), c.moves);
    EXPECT_EQ(game.PlayerToMove(), c.player);
    EXPECT_EQ(game.Status(), c.status);
    EXPECT_EQ(game.NextRedo().has_value(), c.redoable);
}

using enum TGameStatus;
// Adjacent literals form one string, so the first case runs ppppu. There player 2 is the computer,
// and one take back removes moves 4 and 3 to reach the person's turn with two moves left. With
// player 1 as the computer, taking back its win on move 5 also removes the person's move 4 and
// leaves three.
const THistoryCase HistoryCases[] = {
    {"back to the person against the computer",
     {2},
     {},
     "pppp"
     "u",
     2,
     1,
     Playing,
     true},
    {"one move between two persons",
     {},
     {},
     "ppp"
     "u",
     2,
     1,
     Playing,
     true},
    {"twice to the start",
     {2},
     {},
     "pppp"
     "uu",
     0,
     1,
     Playing,
     true},
    {"the start with the computer to move",
     {1},
     {},
     "ppp"
     "uu",
     0,
     1,
     Playing,
     true},
    {"nothing left to take back",
     {},
     {},
     "p"
     "uuu",
     0,
     1,
     Playing,
     true},
    {"nothing at a new game", {}, {}, "u", 0, 1, Playing, false},
    {"a person's win",
     {2},
     RedWinsAtSize3,
     "ppppp"
     "u",
     4,
     1,
     Playing,
     true},
    {"the computer's win back to the person",
     {1},
     RedWinsAtSize3,
     "ppppp"
     "u",
     3,
     2,
     Playing,
     true},
    {"played again in the same groups",
     {2},
     {},
     "pppp"
     "uu"
     "r",
     2,
     1,
     Playing,
     true},
    {"played again to the end",
     {2},
     {},
     "pppp"
     "uu"
     "rrr",
     4,
     1,
     Playing,
     false},
    {"played again to a win",
     {},
     RedWinsAtSize3,
     "ppppp"
     "uu"
     "rr",
     5,
     1,
     Won,
     false},
    {"a new move forgets the rest",
     {},
     {},
     "pppp"
     "uu"
     "x",
     3,
     2,
     Playing,
     false},
    {"a new game forgets the rest",
     {2},
     {},
     "pppp"
     "u"
     "n",
     0,
     1,
     Playing,
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, GameHistory, testing::ValuesIn(HistoryCases),
                         [](const testing::TestParamInfo<THistoryCase>& row) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "a person's win" becomes a_person_s_win. Case names must
                             // still differ after the replacement.
                             std::string name = row.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Taking back and playing the same move again brings the same answer from the computer, and a
// hint draws nothing from the game's generator.
TEST(GameHistory, SameMoveSameAnswer) {
    TGame game(777);
    game.Start(6);
    const TGridPoint person = game.Hint(DefaultStrength);
    EXPECT_EQ(game.RandomState(), 777u);
    game.Play(person);
    const TGridPoint answer = game.ComputerChoice(DefaultStrength);
    game.Play(answer);
    // Blue counts as the computer, so both the answer and the person's move go, and the generator
    // returns to its state before them.
    game.TakeBack([](int32_t p) { return p == BluePlayer; });
    ASSERT_TRUE(game.Moves().empty());
    game.Play(person);
    EXPECT_EQ(game.ComputerChoice(DefaultStrength), answer);
}

TEST(GameHistory, NothingWithoutAGame) {
    TGame game;
    EXPECT_TRUE(game.TakeBack([](int32_t) { return false; }).empty());
    game.Start(3);
    game.Play({1, 1});
    // Abandoning ends the game but keeps its move list, so the one move stays listed although it
    // can no longer be taken back.
    game.Abandon();
    EXPECT_TRUE(game.TakeBack([](int32_t) { return false; }).empty());
    EXPECT_EQ(game.Moves().size(), 1u);
}

} // namespace
