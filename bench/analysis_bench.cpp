// Times the analysis of a position (who wins with perfect play, and every winning move) and the
// move of the computer that never lets a won game go, on positions of real games at sizes 5, 7
// and 10, beside the usual computer move.
#include "computer/move_choice.h"
#include "computer/perfect_choice.h"
#include "computer/position_analysis.h"
#include "computer/strength.h"
#include "game/self_play.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace {

struct TPosition {
    TBoardGrid board;
    int32_t player;
};

// Every position of the first self-play game at the default strength, player 1 perfect, before
// each move.
std::vector<TPosition> GamePositions(int32_t size) {
    uint32_t state = 0;
    const TSelfPlayGame game =
        PlaySelfGame(size, DefaultStrength, state, FastestKernel(), {true, false});
    std::vector<TPosition> positions;
    TPosition p{{}, RedPlayer};
    InitBoard(p.board, size);
    for (const TGridPoint move : game.moves) {
        positions.push_back(p);
        Cell(p.board, move) = p.player;
        p.player = Opponent(p.player);
    }
    return positions;
}

void Register(const std::string& name, const std::function<void()>& run) {
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        for (auto _ : state) run();
    })->Unit(benchmark::kMicrosecond);
}

// For the start and the positions at a quarter, half and three quarters of the game: the
// analysis built afresh, the winner alone afresh, the usual move, and the perfect move both
// afresh and with the analysis kept from the two positions before, as in a game where both
// players play perfectly (the copy of the kept analysis, a few kilobytes, is timed with it).
void RegisterCases(int32_t size) {
    const std::vector<TPosition> game = GamePositions(size);
    const std::size_t count = game.size();
    for (const std::size_t played : {std::size_t{0}, count / 4, count / 2, 3 * count / 4}) {
        const TPosition p = game[played];
        const std::string name = "size:" + std::to_string(size) + "/" +
                                 (played == 0 ? "initial" : "move" + std::to_string(played));
        Register("analysis/" + name,
                 [=] { benchmark::DoNotOptimize(AnalysePosition(p.board, size, p.player)); });
        Register("winner/" + name, [=] {
            TPositionAnalyser analyser;
            benchmark::DoNotOptimize(analyser.Winner(p.board, size, p.player));
        });
        Register("usual-move/" + name, [=] {
            uint32_t randomState = 0;
            benchmark::DoNotOptimize(
                ChooseMove(p.board, size, p.player, DefaultStrength, randomState));
        });
        Register("perfect-move-afresh/" + name, [=] {
            TPerfectChoice perfect;
            uint32_t randomState = 0;
            benchmark::DoNotOptimize(
                perfect.Choose(p.board, size, p.player, DefaultStrength, randomState));
        });
        if (played < 2) continue;
        TPerfectChoice primed;
        for (const TPosition& before : {game[played - 2], game[played - 1]}) {
            uint32_t primeState = 0;
            primed.Choose(before.board, size, before.player, DefaultStrength, primeState);
        }
        Register("perfect-move-kept/" + name, [=] {
            TPerfectChoice perfect = primed;
            uint32_t randomState = 0;
            benchmark::DoNotOptimize(
                perfect.Choose(p.board, size, p.player, DefaultStrength, randomState));
        });
    }
}

} // namespace

int main(int argc, char** argv) {
    for (const int32_t size : {5, 7, 10}) RegisterCases(size);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
