// The fast computer move against the plain integer sweeps on random positions that play can
// reach and on whole self-play games, with every kernel this processor runs, and against the
// straightforward long double version on a sample.
#include "baseline.h"
#include "computer/drops.h"
#include "computer/kernel.h"
#include "computer/lane_fields.h"
#include "computer/move_choice.h"
#include "computer/potential.h"
#include "computer/self_play.h"
#include "rules/connection.h"
#include "rules/link_geometry.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace {

struct TPosition {
    TBoardGrid board;
    int32_t size;
    int32_t player; // to move
};

std::vector<TKernel> FastKernels() {
    std::vector<TKernel> kernels;
    for (const TKernel k : {TKernel::Portable, TKernel::Avx2, TKernel::Avx512})
        if (KernelSupported(k)) kernels.push_back(k);
    return kernels;
}

// A random game of that size, stopped after a random number of moves or before the move
// that would win.
TPosition RandomPosition(std::mt19937& random, int32_t size) {
    TPosition p{{}, size, 1};
    InitBoard(p.board, size);
    std::vector<TGridPoint> free;
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            if (IsCrossing({x, y})) free.push_back({x, y});
    const size_t moves = random() % free.size();
    for (size_t m = 0; m < moves; ++m) {
        std::swap(free[m], free[m + random() % (free.size() - m)]);
        Cell(p.board, free[m]) = p.player;
        if (HasConnected(p.board, size, LinkEnds(free[m], p.player).first, p.player)) {
            Cell(p.board, free[m]) = Free;
            break;
        }
        p.player = 3 - p.player;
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
// generator state after it. The potential grids start filled with Untouched, which the cells
// outside 0 .. 2N + 2 must keep.
struct TMoveView {
    TBoardGrid mover, opponent, moverDrops, opponentDrops;
    TGridPoint choice;
    uint32_t state;
};

constexpr int32_t Untouched = -7;

TMoveView EmptyView(uint32_t state) {
    TMoveView v{};
    for (auto& column : v.mover) column.fill(Untouched);
    v.opponent = v.mover;
    v.state = state;
    return v;
}

TMoveView Plain(const TPosition& p, int32_t strength, uint32_t state) {
    TMoveView v = EmptyView(state);
    ComputePotential(p.board, p.size, p.player, strength, v.mover, TKernel::Plain);
    ComputePotential(p.board, p.size, 3 - p.player, strength, v.opponent, TKernel::Plain);
    ComputeDrops(v.mover, p.size, p.player, v.moverDrops);
    ComputeDrops(v.opponent, p.size, 3 - p.player, v.opponentDrops);
    v.choice = ChooseFromDrops(p.board, p.size, p.player, v.moverDrops, v.opponentDrops, v.state);
    return v;
}

TMoveView Fast(const TPosition& p, int32_t strength, uint32_t state, TKernel kernel) {
    TMoveView v = EmptyView(state);
    ComputeBothPotentials(p.board, p.size, p.player, strength, v.mover, v.opponent, kernel);
    ComputeDrops(v.mover, p.size, p.player, v.moverDrops);
    ComputeDrops(v.opponent, p.size, 3 - p.player, v.opponentDrops);
    v.choice = ChooseMove(p.board, p.size, p.player, strength, v.state, kernel);
    return v;
}

TMoveView Baseline(const TPosition& p, int32_t strength, uint32_t state) {
    TMoveView v = EmptyView(state);
    BaselinePotential(p.board, p.size, p.player, strength, v.mover);
    BaselinePotential(p.board, p.size, 3 - p.player, strength, v.opponent);
    BaselineDrops(v.mover, p.size, p.player, v.moverDrops);
    BaselineDrops(v.opponent, p.size, 3 - p.player, v.opponentDrops);
    v.choice = BaselineChooseMove(p.board, p.size, p.player, strength, v.state);
    return v;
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
      << ", kernel " << static_cast<int>(kernel) << ", links:";
    for (int32_t x = 1; x < 2 * p.size; ++x)
        for (int32_t y = 1; y < 2 * p.size; ++y)
            if (IsCrossing({x, y}) && Cell(p.board, x, y) != Free)
                s << " " << Cell(p.board, x, y) << "@" << x << "," << y;
    return s.str();
}

// The two fields relaxed together on one thread, which ComputeBothPotentials uses only
// without a second processor, give what each gives alone.
std::string TogetherDifference(const TPosition& p, int32_t strength, TKernel kernel,
                               const TMoveView& want) {
    if (strength < 0) return {};
    TLaneFactors factors[2];
    TFieldLanes lanes[2];
    const int32_t players[2] = {p.player, 3 - p.player};
    for (int n = 0; n < 2; ++n)
        LoadLaneField(p.board, p.size, players[n] == 2, players[n], factors[n], lanes[n]);
    RelaxLanes(kernel, factors, lanes, 2, p.size, int64_t{strength} + 1);
    TMoveView got = want;
    StoreLaneField(lanes[0], p.size, players[0] == 2, got.mover);
    StoreLaneField(lanes[1], p.size, players[1] == 2, got.opponent);
    return Difference(want, got);
}

class RandomPositions : public testing::TestWithParam<int32_t> {};

TEST_P(RandomPositions, EveryKernelMatchesThePlainSweeps) {
    const int32_t size = GetParam();
    std::mt19937 random(static_cast<uint32_t>(7919 * size));
    const std::vector<TKernel> kernels = FastKernels();
    for (int i = 0; i < 1250; ++i) {
        const TPosition p = RandomPosition(random, size);
        const int32_t strength = RandomStrength(random);
        const auto state = static_cast<uint32_t>(random());
        const TMoveView want = Plain(p, strength, state);
        for (const TKernel kernel : kernels) {
            // The slower kernels, which no processor here picks, on a quarter of them.
            if (kernel != FastestKernel() && i % 4 != 0) continue;
            ASSERT_EQ(Difference(want, Fast(p, strength, state, kernel)), "")
                << Describe(p, strength, kernel);
            if (i % 8 == 0) {
                ASSERT_EQ(TogetherDifference(p, strength, kernel, want), "")
                    << "together: " << Describe(p, strength, kernel);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomPositions, testing::Range(MinBoardSize, MaxBoardSize + 1));

// Fields that become steady long before the last sweep, from the initial position of the
// smaller sizes (after 182, 654 and 1902 sweeps at sizes 3, 5 and 7), where the wavefront
// stops early.
TEST(SteadyFields, StopEarlyWithTheSameGrids) {
    for (int32_t size = MinBoardSize; size <= 7; ++size) {
        TPosition p{{}, size, 1};
        InitBoard(p.board, size);
        const TMoveView want = Plain(p, MaxStrength, 5);
        for (const TKernel kernel : FastKernels())
            EXPECT_EQ(Difference(want, Fast(p, MaxStrength, 5, kernel)), "")
                << Describe(p, MaxStrength, kernel);
    }
}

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
            ASSERT_EQ(
                Difference(Baseline(p, strength, state), Fast(p, strength, state, FastestKernel())),
                "")
                << Describe(p, strength, FastestKernel());
        }
    }
}

// Whole games between computers: each move of the game replayed with the plain sweeps and
// with every kernel, from the same generator state.
class SelfPlayGames : public testing::TestWithParam<int32_t> {};

TEST_P(SelfPlayGames, EveryMoveMatchesThePlainSweeps) {
    const int32_t size = GetParam();
    const int32_t strength = MinStrength;
    uint32_t gameState = 17;
    const TSelfPlayGame game = PlaySelfGame(size, strength, gameState);
    ASSERT_NE(game.winner, 0);

    TPosition p{{}, size, 1};
    InitBoard(p.board, size);
    uint32_t state = 17;
    for (const TGridPoint move : game.moves) {
        const TMoveView want = Plain(p, strength, state);
        ASSERT_EQ(want.choice, move) << Describe(p, strength, TKernel::Plain);
        for (const TKernel kernel : FastKernels()) {
            uint32_t s = state;
            EXPECT_EQ(ChooseMove(p.board, size, p.player, strength, s, kernel), move);
            ASSERT_EQ(s, want.state) << Describe(p, strength, kernel);
        }
        if (size <= 5) {
            ASSERT_EQ(Difference(want, Baseline(p, strength, state)), "")
                << "long double: " << Describe(p, strength, TKernel::Plain);
        }
        state = want.state;
        Cell(p.board, move) = p.player;
        p.player = 3 - p.player;
    }
    EXPECT_EQ(p.board, game.board);
    EXPECT_EQ(state, gameState);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SelfPlayGames, testing::Range(MinBoardSize, MaxBoardSize + 1));

} // namespace
