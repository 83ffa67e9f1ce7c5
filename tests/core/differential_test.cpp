// The fast computer move against the plain integer sweeps on random positions that play can
// reach and on whole self-play games, with every kernel this processor runs, and against the
// straightforward long double version on a sample.
#include "computer/drops.h"
#include "computer/move_choice.h"
#include "computer/move_scan.h"
#include "computer/strength.h"
#include "computer/wavefront/both_fields.h"
#include "game/self_play.h"
#include "kernel_params.h"
#include "plain_sweeps.h"
#include "reference_move.h"
#include "rules/referee.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

struct TPosition {
    TBoardGrid board;
    int32_t size;
    int32_t player; // to move
};

TPosition InitialPosition(int32_t size) {
    TPosition p{{}, size, 1};
    InitBoard(p.board, size);
    return p;
}

// A random game of that size, stopped after a random number of moves or before the move
// that would win.
TPosition RandomPosition(std::mt19937& random, int32_t size) {
    TPosition p = InitialPosition(size);
    std::vector<TGridPoint> free;
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            if (IsCrossing({x, y})) free.push_back({x, y});
    const size_t moves = random() % free.size();
    for (size_t m = 0; m < moves; ++m) {
        std::swap(free[m], free[m + random() % (free.size() - m)]);
        if (RefereeMove(p.board, size, free[m], p.player) == TMoveOutcome::Won) {
            Cell(p.board, free[m]) = Free;
            break;
        }
    }
    return p;
}

// Mostly cheap strengths, which the plain sweeps get through quickly: those that end in the
// wavefront's ramp, those that reach its full rounds and its checks for a steady field, and
// now and then the control's range or a negative one.
int32_t RandomStrength(std::mt19937& random) {
    const auto r = random() % 100;
    if (r < 2) return MinStrength + static_cast<int32_t>(random() % (MaxStrength - MinStrength));
    if (r < 4) return -1;
    if (r < 22) return 41 + static_cast<int32_t>(random() % 260);
    return static_cast<int32_t>(random() % 41);
}

// What the computer sees of a position: both fields, both drop grids, and the choice with the
// generator state after it. fields(mover, opponent) writes the potential grids, which start
// filled with Untouched that the cells outside 0 .. 2N + 2 must keep; choose(view, state) makes
// the choice.
struct TMoveView {
    TBoardGrid mover, opponent, moverDrops, opponentDrops;
    TGridPoint choice;
    uint32_t state;
};

constexpr int32_t Untouched = -7;

template <class Fields, class Choose>
TMoveView View(const TPosition& p, uint32_t state, Fields fields, Choose choose) {
    TMoveView v{};
    for (auto& column : v.mover) column.fill(Untouched);
    v.opponent = v.mover;
    fields(v.mover, v.opponent);
    ComputeDrops(v.mover, p.size, p.player, v.moverDrops);
    ComputeDrops(v.opponent, p.size, Opponent(p.player), v.opponentDrops);
    v.state = state;
    v.choice = choose(v, v.state);
    return v;
}

// The plain sweeps, rounding on integers or in long double. The long double move is the one
// the benchmark times, so it runs whole; the other scans the drops at hand.
TMoveView Plain(const TPosition& p, int32_t strength, uint32_t state,
                TRounding rounding = TRounding::Integer) {
    return View(
        p, state,
        [&](TBoardGrid& mover, TBoardGrid& opponent) {
            PlainPotential(p.board, p.size, p.player, strength, mover, rounding);
            PlainPotential(p.board, p.size, Opponent(p.player), strength, opponent, rounding);
        },
        [&](const TMoveView& v, uint32_t& s) {
            if (rounding == TRounding::LongDouble)
                return PlainChooseMove(p.board, p.size, p.player, strength, s, rounding);
            return ChooseFromDrops(p.board, p.size, p.player, v.moverDrops, v.opponentDrops, s);
        });
}

TMoveView Fast(const TPosition& p, int32_t strength, uint32_t state, TKernel kernel) {
    return View(
        p, state,
        [&](TBoardGrid& mover, TBoardGrid& opponent) {
            RelaxBothFields(p.board, p.size, p.player, strength, mover, opponent, kernel);
        },
        [&](const TMoveView&, uint32_t& s) {
            return ChooseMove(p.board, p.size, p.player, strength, s, kernel);
        });
}

// Empty when the grids agree, else the first cell that differs.
std::string FirstDifference(const char* name, const TBoardGrid& want, const TBoardGrid& got) {
    if (want == got) return {};
    for (int32_t x = -1; x <= 22; ++x)
        for (int32_t y = -1; y <= 22; ++y)
            if (Cell(want, x, y) != Cell(got, x, y)) {
                std::ostringstream s;
                s << name << " at (" << x << "," << y << "): " << Cell(got, x, y) << " instead of "
                  << Cell(want, x, y);
                return s.str();
            }
    return {};
}

std::string Difference(const TMoveView& want, const TMoveView& got) {
    for (const std::string& d :
         {FirstDifference("mover's potential", want.mover, got.mover),
          FirstDifference("opponent's potential", want.opponent, got.opponent),
          FirstDifference("mover's drops", want.moverDrops, got.moverDrops),
          FirstDifference("opponent's drops", want.opponentDrops, got.opponentDrops)})
        if (!d.empty()) return d;
    if (want.choice != got.choice) return "the choice";
    if (want.state != got.state) return "the generator state";
    return {};
}

std::string Describe(const TPosition& p, int32_t strength, TKernel kernel) {
    std::ostringstream s;
    s << "size " << p.size << ", player " << p.player << " to move, strength " << strength
      << ", kernel " << KernelName(kernel) << ", links:";
    for (int32_t x = 1; x < 2 * p.size; ++x)
        for (int32_t y = 1; y < 2 * p.size; ++y)
            if (IsCrossing({x, y}) && Cell(p.board, x, y) != Free)
                s << " " << Cell(p.board, x, y) << "@" << x << "," << y;
    return s.str();
}

// Every plan for a move's two fields, whichever RelaxBothFields picks here, gives what each
// field gives alone.
std::string PlansDifference(const TPosition& p, int32_t strength, TKernel kernel,
                            const TMoveView& want) {
    for (const auto& [plan, name] : {std::pair{TFieldsPlan::OnePass, "one pass: "},
                                     std::pair{TFieldsPlan::OneAfterOther, "one after other: "},
                                     std::pair{TFieldsPlan::TwoThreads, "two threads: "},
                                     std::pair{TFieldsPlan::Packed, "packed: "}}) {
        TMoveView got = want;
        RelaxBothFieldsBy(plan, p.board, p.size, p.player, strength, got.mover, got.opponent,
                          kernel);
        if (const std::string d = Difference(want, got); !d.empty()) return name + d;
    }
    return {};
}

// Every size with every kernel this processor runs.
using TSizeAndKernel = std::tuple<int32_t, TKernel>;
const auto EverySizeAndKernel =
    testing::Combine(testing::Range(MinBoardSize, MaxBoardSize + 1), EveryKernel());
std::string SizeAndKernelName(const testing::TestParamInfo<TSizeAndKernel>& info) {
    return "Size" + std::to_string(std::get<0>(info.param)) + "_" +
           KernelName(std::get<1>(info.param));
}

class RandomPositions : public TKernelTest<TSizeAndKernel> {};

TEST_P(RandomPositions, MatchThePlainSweeps) {
    const auto [size, kernel] = GetParam();
    std::mt19937 random(static_cast<uint32_t>(7919 * size));
    for (int i = 0; i < 1250; ++i) {
        const TPosition p = RandomPosition(random, size);
        const int32_t strength = RandomStrength(random);
        const auto state = static_cast<uint32_t>(random());
        // The slower kernels, which no processor here picks, on a quarter of them.
        if (kernel != FastestKernel() && i % 4 != 0) continue;
        const TMoveView want = Plain(p, strength, state);
        ASSERT_EQ(Difference(want, Fast(p, strength, state, kernel)), "")
            << Describe(p, strength, kernel);
        if (i % 8 == 0) {
            ASSERT_EQ(PlansDifference(p, strength, kernel, want), "")
                << Describe(p, strength, kernel);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, RandomPositions, EverySizeAndKernel, SizeAndKernelName);

// Fields that become steady long before the last sweep, from the initial position of the
// smaller sizes (after 182, 654 and 1902 sweeps at sizes 3, 5 and 7), where the wavefront
// stops early.
class SteadyFields : public TKernelTest<TKernel> {};

TEST_P(SteadyFields, StopEarlyWithTheSameGrids) {
    for (int32_t size = MinBoardSize; size <= 7; ++size) {
        const TPosition p = InitialPosition(size);
        EXPECT_EQ(Difference(Plain(p, MaxStrength, 5), Fast(p, MaxStrength, 5, Kernel())), "")
            << Describe(p, MaxStrength, Kernel());
    }
}

INSTANTIATE_TEST_SUITE_P(All, SteadyFields, EveryKernel(), KernelParamName);

// Moves asked for on several threads at once, which then share the one worker.
TEST(ConcurrentCallers, GetTheirOwnMoves) {
    std::mt19937 random(11);
    std::vector<TPosition> positions;
    std::vector<TMoveView> want;
    for (int i = 0; i < 40; ++i) {
        positions.push_back(RandomPosition(random, MinBoardSize + i % 8));
        want.push_back(Plain(positions.back(), 200, 3));
    }
    std::vector<std::string> differences(4 * positions.size());
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (size_t i = 0; i < positions.size(); ++i)
                differences[t * positions.size() + i] =
                    Difference(want[i], Fast(positions[i], 200, 3, FastestKernel()));
        });
    for (auto& thread : threads) thread.join();
    for (const std::string& d : differences) EXPECT_EQ(d, "");
}

// The fast move against the straightforward one, with the quotient in long double, directly.
TEST(LongDoubleBaseline, AgreesOnASampleOfPositions) {
    std::mt19937 random(4);
    for (int32_t size = MinBoardSize; size <= MaxBoardSize; ++size) {
        for (int i = 0; i < 25; ++i) {
            const TPosition p = RandomPosition(random, size);
            const int32_t strength = i < 2 ? MinStrength + i * 1750 : RandomStrength(random);
            const auto state = static_cast<uint32_t>(random());
            ASSERT_EQ(Difference(Plain(p, strength, state, TRounding::LongDouble),
                                 Fast(p, strength, state, FastestKernel())),
                      "")
                << Describe(p, strength, FastestKernel());
        }
    }
}

// Whole games between computers: each move of the game replayed with the plain sweeps and
// with the kernel, from the same generator state.
class SelfPlayGames : public TKernelTest<TSizeAndKernel> {};

TEST_P(SelfPlayGames, EveryMoveMatchesThePlainSweeps) {
    const auto [size, kernel] = GetParam();
    const int32_t strength = MinStrength;
    uint32_t gameState = 17;
    const TSelfPlayGame game = PlaySelfGame(size, strength, gameState);
    ASSERT_NE(game.winner, 0);

    TPosition p = InitialPosition(size);
    uint32_t state = 17;
    for (const TGridPoint move : game.moves) {
        const TMoveView want = Plain(p, strength, state);
        ASSERT_EQ(want.choice, move) << Describe(p, strength, kernel);
        uint32_t s = state;
        EXPECT_EQ(ChooseMove(p.board, size, p.player, strength, s, kernel), move);
        ASSERT_EQ(s, want.state) << Describe(p, strength, kernel);
        if (size <= 5 && kernel == FastestKernel()) {
            ASSERT_EQ(Difference(want, Plain(p, strength, state, TRounding::LongDouble)), "")
                << "long double: " << Describe(p, strength, kernel);
        }
        state = want.state;
        RefereeMove(p.board, size, move, p.player);
    }
    EXPECT_EQ(p.board, game.board);
    EXPECT_EQ(state, gameState);
}

INSTANTIATE_TEST_SUITE_P(All, SelfPlayGames, EverySizeAndKernel, SizeAndKernelName);

} // namespace
