// Times one computer move on every kernel this processor runs, against the straightforward
// baseline, and the ways of relaxing a move's two fields on each kernel; then prints a table of
// each: the move's time per kernel beside the baseline's with their ratio, and the plans' times
// side by side.
#include "computer/kernel.h"
#include "computer/move_choice.h"
#include "computer/strength.h"
#include "computer/wavefront/both_fields.h"
#include "game/self_play.h"
#include "reference_move.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

struct TPosition {
    std::string name;
    TBoardGrid board;
    int32_t player;
};

// Every position of the first self-play game at the default strength, before each move.
std::vector<TPosition> GamePositions(int32_t size) {
    uint32_t state = 0;
    const TSelfPlayGame game = PlaySelfGame(size, DefaultStrength, state);
    std::vector<TPosition> positions;
    TPosition p{"", {}, 1};
    InitBoard(p.board, size);
    for (const TGridPoint move : game.moves) {
        positions.push_back(p);
        Cell(p.board, move) = p.player;
        p.player = Opponent(p.player);
    }
    return positions;
}

// The initial position and three from that game, at a quarter, half and three quarters of its
// moves.
std::vector<TPosition> Positions(int32_t size) {
    const std::vector<TPosition> game = GamePositions(size);
    std::vector<TPosition> positions;
    const size_t count = game.size();
    for (const size_t played : {size_t{0}, count / 4, count / 2, 3 * count / 4}) {
        positions.push_back(game[played]);
        positions.back().name = played == 0 ? "initial" : "move" + std::to_string(played);
    }
    return positions;
}

struct TKernelName {
    TKernel kernel;
    const char* name;
};
constexpr TKernelName Kernels[] = {
    {TKernel::Portable, "portable"}, {TKernel::Avx2, "avx2"}, {TKernel::Avx512, "avx512"}};

struct TPlanName {
    TFieldsPlan plan;
    const char* name;
};
constexpr TPlanName Plans[] = {{TFieldsPlan::OnePass, "one-pass"},
                               {TFieldsPlan::OneAfterOther, "one-after-other"},
                               {TFieldsPlan::TwoThreads, "two-threads"},
                               {TFieldsPlan::Packed, "packed"}};

// The cases in the order they were registered, which the tables keep.
std::vector<std::string>& CaseOrder() {
    static std::vector<std::string> order;
    return order;
}

// Benchmarks are named "<what>/<case>": what is "baseline", "move:<kernel>" or
// "<plan>:<kernel>", the case "size:N/strength:S/<position>".
void Register(const std::string& what, const std::string& name, const std::function<void()>& run) {
    std::vector<std::string>& order = CaseOrder();
    if (order.empty() || order.back() != name) order.push_back(name);
    benchmark::RegisterBenchmark((what + "/" + name).c_str(), [=](benchmark::State& state) {
        for (auto _ : state) run();
    })->Unit(benchmark::kMicrosecond);
}

// Prints as usual, then the tables of the medians (or single runs).
class TTableReporter : public benchmark::ConsoleReporter {
  public:
    TTableReporter() = default;
    TTableReporter(const TTableReporter&) = delete;
    TTableReporter& operator=(const TTableReporter&) = delete;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || !(single || median)) continue;
            const std::string& name = run.run_name.function_name;
            const size_t slash = name.find('/');
            times_[name.substr(slash + 1)][name.substr(0, slash)] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::vector<const TKernelName*> kernels;
        for (const TKernelName& k : Kernels)
            if (KernelSupported(k.kernel)) kernels.push_back(&k);
        PrintMoves(kernels);
        PrintPlans(kernels);
    }

  private:
    void PrintMoves(const std::vector<const TKernelName*>& kernels) {
        std::printf("\nA move (us), and the baseline's time over the kernel's\n%-32s %10s", "case",
                    "baseline");
        for (const TKernelName* k : kernels) std::printf(" %10s %7s", k->name, "ratio");
        std::printf("\n");
        for (const std::string& name : CaseOrder()) {
            const TTimes& times = times_[name];
            if (!Has(times, "baseline")) continue;
            const double baseline = times.at("baseline");
            std::printf("%-32s %10.1f", name.c_str(), baseline);
            for (const TKernelName* k : kernels) {
                const std::string what = std::string("move:") + k->name;
                if (Has(times, what))
                    std::printf(" %10.1f %7.1f", times.at(what), baseline / times.at(what));
                else
                    std::printf(" %10s %7s", "", "");
            }
            std::printf("\n");
        }
    }

    void PrintPlans(const std::vector<const TKernelName*>& kernels) {
        std::printf(
            "\nBoth fields of a move (us), by plan, beside the baseline's whole move\n%-32s "
            "%-10s %10s",
            "case", "kernel", "baseline");
        for (const TPlanName& p : Plans) std::printf(" %16s", p.name);
        std::printf("\n");
        for (const std::string& name : CaseOrder()) {
            const TTimes& times = times_[name];
            for (const TKernelName* k : kernels) {
                bool any = false;
                for (const TPlanName& p : Plans) any = any || Has(times, PlanWhat(p, *k));
                if (!any) continue;
                std::printf("%-32s %-10s", name.c_str(), k->name);
                if (Has(times, "baseline"))
                    std::printf(" %10.1f", times.at("baseline"));
                else
                    std::printf(" %10s", "");
                for (const TPlanName& p : Plans) {
                    if (Has(times, PlanWhat(p, *k)))
                        std::printf(" %16.1f", times.at(PlanWhat(p, *k)));
                    else
                        std::printf(" %16s", "");
                }
                std::printf("\n");
            }
        }
    }

    using TTimes = std::map<std::string, double>; // by what was timed
    static bool Has(const TTimes& times, const std::string& what) {
        const auto it = times.find(what);
        return it != times.end() && it->second > 0;
    }
    static std::string PlanWhat(TPlanName p, TKernelName k) {
        return std::string(p.name) + ":" + k.name;
    }
    std::map<std::string, TTimes> times_; // by case
};

// The baseline, each kernel's move, and at the default strength each plan for both fields.
void RegisterCase(int32_t size, const TPosition& p, int32_t strength) {
    char name[64];
    std::snprintf(name, sizeof name, "size:%d/strength:%d/%s", size, strength, p.name.c_str());
    // The plain sweeps with each quotient formed in long double and rounded on the FPU.
    Register("baseline", name, [=] {
        uint32_t randomState = 0;
        benchmark::DoNotOptimize(
            PlainChooseMove(p.board, size, p.player, strength, randomState, TRounding::LongDouble));
    });
    for (const TKernelName& k : Kernels) {
        if (!KernelSupported(k.kernel)) continue;
        Register(std::string("move:") + k.name, name, [=] {
            uint32_t randomState = 0;
            benchmark::DoNotOptimize(
                ChooseMove(p.board, size, p.player, strength, randomState, k.kernel));
        });
        if (strength != DefaultStrength) continue;
        for (const TPlanName& plan : Plans) {
            if (!PlanFits(plan.plan, size)) continue;
            Register(std::string(plan.name) + ":" + k.name, name, [=] {
                TBoardGrid mover;
                TBoardGrid opponent;
                RelaxBothFieldsBy(plan.plan, p.board, size, p.player, strength, mover, opponent,
                                  k.kernel);
                benchmark::DoNotOptimize(mover);
                benchmark::DoNotOptimize(opponent);
            });
        }
    }
}

// Both fields of every move of a whole game by each plan, as a game on this thread alone
// spends them: what the plan chosen for each kernel and size rests on.
void RegisterGame(int32_t size) {
    char name[64];
    std::snprintf(name, sizeof name, "size:%d/strength:%d/game", size, DefaultStrength);
    const std::vector<TPosition> positions = GamePositions(size);
    for (const TKernelName& k : Kernels) {
        if (!KernelSupported(k.kernel)) continue;
        for (const TPlanName& plan : Plans) {
            if (!PlanFits(plan.plan, size) || plan.plan == TFieldsPlan::TwoThreads) continue;
            Register(std::string(plan.name) + ":" + k.name, name, [=] {
                TBoardGrid mover;
                TBoardGrid opponent;
                for (const TPosition& p : positions) {
                    RelaxBothFieldsBy(plan.plan, p.board, size, p.player, DefaultStrength, mover,
                                      opponent, k.kernel);
                    benchmark::DoNotOptimize(mover);
                    benchmark::DoNotOptimize(opponent);
                }
            });
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    for (const int32_t size : {3, 5, 7, 10})
        for (const TPosition& p : Positions(size))
            for (const int32_t strength : {500, 2500, 4000}) RegisterCase(size, p, strength);
    for (int32_t size = MinBoardSize; size <= MaxBoardSize; ++size) RegisterGame(size);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TTableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
