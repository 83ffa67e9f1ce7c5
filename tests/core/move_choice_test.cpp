/*
 * Pins the steps from a board to the computer's move: the random generator, the drops taken from
 * each player's potential, and the crossing finally chosen. The expected numbers are exact, so
 * changed rounding or an extra draw can fail a test even when play still looks sensible. The
 * generator's whole state is one integer passed by reference, which lets the choice tests turn the
 * state left by ChooseMove back into a number of draws.
 */
#include "computer/drops.h"
#include "computer/move_choice.h"
#include "computer/potential.h"
#include "computer/random.h"
#include "computer/strength.h"
#include "rules/link_geometry.h"

#include <gtest/gtest.h>

namespace {

// How many draws led from the start state to this one.
int DrawsSinceStart(uint32_t state) {
    // Replays the generator from 0 with bound 10, whatever bounds the real draws had, so the count
    // holds only while the next state does not depend on the bound. The cap ends the search for a
    // state that is not met, giving 100000.
    uint32_t s = 0;
    int draws = 0;
    while (s != state && draws < 100000) {
        DrawRandom(s, 10);
        ++draws;
    }
    return draws;
}

TEST(DrawRandom, SequenceFromTheStartState) {
    uint32_t state = 0;
    // The draw uses the state after its step: the third state, 3698175007, times 10 over 2^32 is
    // 8.61, hence 8.
    const int32_t draws[] = {0, 0, 8, 2, 2, 6, 3, 1, 3, 4, 0, 4};
    const uint32_t states[] = {1,          134775814,  3698175007, 870078620,
                               1172187917, 2884733762, 1368768587};
    for (size_t i = 0; i < std::size(draws); ++i) {
        EXPECT_EQ(DrawRandom(state, 10), draws[i]) << i;
        if (i < std::size(states)) {
            EXPECT_EQ(state, states[i]) << i;
        }
    }
    // The product wraps modulo 2^32 and the result is the high half of state * n.
    uint32_t s = 0xFFFFFFFFu;
    EXPECT_EQ(DrawRandom(s, 10), 9);
    EXPECT_EQ(s, 4160191484u);
    EXPECT_EQ(DrawRandom(s, 1), 0);
}

struct Drops {
    TBoardGrid mover, opponent;
};

// One scratch grid serves both players, so each ComputeDrops must run before the other player's
// potential overwrites it.
Drops BothDrops(const TBoardGrid& board, int32_t size, int32_t player) {
    Drops d;
    TBoardGrid potential;
    ComputePotential(board, size, player, DefaultStrength, potential);
    ComputeDrops(potential, size, player, d.mover);
    ComputePotential(board, size, Opponent(player), DefaultStrength, potential);
    ComputeDrops(potential, size, Opponent(player), d.opponent);
    return d;
}

TEST(Drops, SizeThreeInitialPosition) {
    TBoardGrid board;
    InitBoard(board, 3);
    const Drops d = BothDrops(board, 3, 1);
    // Columns are x, y, mover's drop, opponent's drop. Player 1's potential is 1043 at (1,2) and
    // 2029 at (1,4), hence 986 at (1,3). The empty board treats both players alike, so (3,1) holds
    // the same two drops swapped.
    const int32_t table[][4] = {
        {1, 1, 983, 983}, {1, 3, 986, 973}, {1, 5, 971, 971},  {2, 2, 19, 19}, {2, 4, 18, 19},
        {3, 1, 973, 986}, {3, 3, 987, 987}, {3, 5, 989, 987},  {4, 2, 19, 18}, {4, 4, 19, 19},
        {5, 1, 971, 971}, {5, 3, 987, 989}, {5, 5, 1008, 1008}};
    for (const auto& row : table) {
        EXPECT_EQ(Cell(d.mover, row[0], row[1]), row[2]) << row[0] << "," << row[1];
        EXPECT_EQ(Cell(d.opponent, row[0], row[1]), row[3]) << row[0] << "," << row[1];
    }
    // Player 1 writes |V(x+2,y) - V(x,y)| at (x+1,y) and |V(x,y+2) - V(x,y)| at (x,y+1);
    // every cell that is no such crossing is 0.
    TBoardGrid potential, drops;
    ComputePotential(board, 3, 1, DefaultStrength, potential);
    // The non-zero fill shows that ComputeDrops clears the whole grid, border included.
    for (auto& column : drops) column.fill(5);
    ComputeDrops(potential, 3, 1, drops);
    for (int32_t x = -1; x <= 22; ++x) {
        for (int32_t y = -1; y <= 22; ++y) {
            const bool across = x % 2 == 0 && x >= 2 && x <= 6 && y % 2 == 0 && y >= 0 && y <= 6;
            // In C++ -1 % 2 is -1, so x = -1 fails here without a lower bound.
            const bool forward = x % 2 == 1 && x <= 5 && y % 2 == 1 && y >= 1 && y <= 7;
            if (!across && !forward) {
                EXPECT_EQ(Cell(drops, x, y), 0) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(Cell(drops, 4, 2), std::abs(Cell(potential, 5, 2) - Cell(potential, 3, 2)));
    EXPECT_EQ(Cell(drops, 5, 7), std::abs(Cell(potential, 5, 8) - Cell(potential, 5, 6)));
}

TEST(Drops, ScoresAtSizeTen) {
    TBoardGrid board;
    InitBoard(board, 10);
    const Drops d = BothDrops(board, 10, 1);
    int scores[3] = {};
    for (int32_t x = 0; x <= 20; ++x) {
        for (int32_t y = 0; y <= 20; ++y) {
            if (!IsCrossing({x, y}) || Cell(board, x, y) != Free) continue;
            // Division cuts the sum to whole thousands: drops of 1008 and 1008 score 2, 19 and 19
            // score 0. The three counts below add up to 181, the number of crossings inside a
            // size-10 board.
            const int32_t score = (Cell(d.opponent, x, y) + Cell(d.mover, x, y)) / 1000;
            ASSERT_TRUE(score >= 0 && score <= 2) << score;
            ++scores[score];
        }
    }
    EXPECT_EQ(scores[0], 81);
    EXPECT_EQ(scores[1], 53);
    EXPECT_EQ(scores[2], 47);
}

struct ChoiceCase {
    int32_t size;
    std::vector<TGridPoint> played; // alternately by players 1 and 2
    TGridPoint choice;
    int draws;
};

TEST(MoveChoice, KnownChoicesAndDrawCounts) {
    const ChoiceCase cases[] = {
        {3, {}, {5, 5}, 7},
        {3, {{3, 3}}, {3, 5}, 4},
        {10, {}, {19, 17}, 54},
    };
    for (const auto& c : cases) {
        TBoardGrid board;
        InitBoard(board, c.size);
        int32_t player = 1;
        for (const TGridPoint p : c.played) {
            Cell(board, p) = player;
            player = Opponent(player);
        }
        // Restarting at 0 keeps each case's draw count independent of the case before.
        uint32_t state = 0;
        EXPECT_EQ(ChooseMove(board, c.size, player, DefaultStrength, state), c.choice);
        EXPECT_EQ(DrawsSinceStart(state), c.draws);
    }
}

TEST(MoveChoice, NothingFreeGivesNoCrossing) {
    TBoardGrid board;
    InitBoard(board, 3);
    for (int32_t x = 1; x <= 5; ++x)
        for (int32_t y = 1; y <= 5; ++y)
            if (IsCrossing({x, y})) Cell(board, x, y) = (x + y) % 4 == 0 ? 1 : 2;
    uint32_t state = 0;
    EXPECT_EQ(ChooseMove(board, 3, 1, MinStrength, state), (TGridPoint{-1, -1}));
    EXPECT_EQ(state, 0u) << "no crossing qualifies, so nothing is drawn";
}

} // namespace
