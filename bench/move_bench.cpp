// Times one computer move, ours against the straightforward baseline, and prints the ratio of
// their times for every case at the end.
#include "computer/move_choice.h"
#include "computer/strength.h"
#include "game/self_play.h"
#include "reference_move.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct TPosition {
    std::string name;
    TBoardGrid board;
    int32_t player;
};

// The initial position and three from a self-play game at the default strength, at a quarter,
// half and three quarters of its moves.
std::vector<TPosition> Positions(int32_t size) {
    std::vector<TPosition> positions(1);
    positions[0].name = "initial";
    InitBoard(positions[0].board, size);
    positions[0].player = 1;
    uint32_t state = 0;
    const TSelfPlayGame game = PlaySelfGame(size, DefaultStrength, state);
    const size_t count = game.moves.size();
    for (const size_t played : {count / 4, count / 2, 3 * count / 4}) {
        TPosition p{"move" + std::to_string(played), {}, 1};
        InitBoard(p.board, size);
        for (size_t m = 0; m < played; ++m) {
            Cell(p.board, game.moves[m]) = p.player;
            p.player = Opponent(p.player);
        }
        positions.push_back(p);
    }
    return positions;
}

using TChoose = TGridPoint (*)(const TBoardGrid&, int32_t, int32_t, int32_t, uint32_t&);

TGridPoint Ours(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                uint32_t& randomState) {
    return ChooseMove(board, size, player, strength, randomState);
}

// The plain sweeps with each quotient formed in long double and rounded on the FPU.
TGridPoint Baseline(const TBoardGrid& board, int32_t size, int32_t player, int32_t strength,
                    uint32_t& randomState) {
    return PlainChooseMove(board, size, player, strength, randomState, TRounding::LongDouble);
}

void Register(const char* kind, TChoose choose, const std::string& name, const TPosition& p,
              int32_t size, int32_t strength) {
    benchmark::RegisterBenchmark((std::string(kind) + "/" + name).c_str(), [=](benchmark::State&
                                                                                   state) {
        for (auto _ : state) {
            uint32_t randomState = 0;
            benchmark::DoNotOptimize(choose(p.board, size, p.player, strength, randomState));
        }
    })->Unit(benchmark::kMicrosecond);
}

// Prints as usual, then the baseline / ours ratio of every case run in both kinds.
class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    TRatioReporter() = default;
    TRatioReporter(const TRatioReporter&) = delete;
    TRatioReporter& operator=(const TRatioReporter&) = delete;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || !(single || median)) continue;
            const std::string& name = run.run_name.function_name;
            const size_t slash = name.find('/');
            auto& times = cases_[name.substr(slash + 1)];
            (name.compare(0, slash, "ours") == 0 ? times.first : times.second) =
                run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-40s %12s %12s %8s\n", "case", "ours (us)", "baseline (us)", "ratio");
        for (const auto& [name, times] : cases_) {
            if (times.first <= 0 || times.second <= 0) continue;
            std::printf("%-40s %12.1f %12.1f %8.1f\n", name.c_str(), times.first, times.second,
                        times.second / times.first);
        }
    }

  private:
    std::map<std::string, std::pair<double, double>> cases_; // ours, baseline
};

} // namespace

int main(int argc, char** argv) {
    for (const int32_t size : {3, 5, 7, 10}) {
        for (const TPosition& p : Positions(size)) {
            for (const int32_t strength : {500, 2500, 4000}) {
                char name[64];
                std::snprintf(name, sizeof name, "size:%d/strength:%d/%s", size, strength,
                              p.name.c_str());
                Register("ours", Ours, name, p, size, strength);
                Register("baseline", Baseline, name, p, size, strength);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
