// Plays games between two computer players and prints each one on a line, for developers and
// testers.
#include "computer/kernel.h"
#include "computer/position_analysis.h"
#include "computer/strength.h"
#include "game/game.h"
#include "game/self_play.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Usage =
    "usage: trivonnes-selfplay [--size N] [--strength S] [--games G] [--kernel K]\n"
    "                          [--perfect 1|2|both] [--analyse \"x,y x,y ...\"]\n"
    "  --size N      board size, 3 to 10 (default 10)\n"
    "  --strength S  computer strength, 500 to 4000 (default 2500)\n"
    "  --games G     games played in a row, 1 to 1000 (default 1)\n"
    "  --kernel K    portable, avx2 or avx512, if this processor runs it (default: the\n"
    "                fastest it runs); every kernel plays the same games\n"
    "  --perfect P   player 1, 2 or both play a winning move whenever they have one\n"
    "  --analyse M   plays no game: from the moves M, player 1 first, prints the side that\n"
    "                wins with perfect play and every winning move of the player to move\n";

// One numeric setting: min and max are both allowed values, and value holds the default until
// SetOption replaces it.
struct Option {
    std::string_view name;
    int32_t min;
    int32_t max;
    int32_t value;
};

// Succeeds only if the whole text is a number that fits: "12x" stops at the x, so ptr falls short
// of end, and empty or overflowing text sets ec. After "12x" value already holds 12, so callers
// must ignore it on false.
bool ParseWhole(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end;
}

struct KernelName {
    std::string_view name;
    TKernel kernel;
};
constexpr KernelName Kernels[] = {
    {"portable", TKernel::Portable}, {"avx2", TKernel::Avx2}, {"avx512", TKernel::Avx512}};

std::optional<TKernel> ParseKernel(std::string_view text) {
    for (const auto& k : Kernels)
        if (k.name == text) return k.kernel;
    return std::nullopt;
}

// Sets the kernel named by the text (null when the option ends the command line); says why not
// on standard error.
bool SetKernel(const char* text, TKernel& kernel) {
    // A missing name and an unknown one both end up as nullopt and share one message.
    const std::optional<TKernel> chosen = text ? ParseKernel(text) : std::nullopt;
    if (!chosen) {
        std::fputs("trivonnes-selfplay: --kernel needs portable, avx2 or avx512\n", stderr);
        return false;
    }
    if (!KernelSupported(*chosen)) {
        std::fprintf(stderr, "trivonnes-selfplay: --kernel %s does not run on this processor\n",
                     text);
        return false;
    }
    // Written only after both checks, so a refusal leaves the caller's kernel as it was.
    kernel = *chosen;
    return true;
}

// Sets the option named to the whole number of the text (null when the option ends the command
// line); says why not on standard error.
bool SetOption(std::span<Option> options, const char* name, const char* text) {
    Option* option = nullptr;
    for (auto& o : options)
        if (o.name == name) option = &o;
    if (option == nullptr) {
        std::fprintf(stderr, "trivonnes-selfplay: unknown argument '%s' (see --help)\n", name);
        return false;
    }
    int32_t value = 0;
    // The order matters: ParseWhole can't take a null text, and value means something only once
    // parsing succeeds. "--games 1001" parses, then fails against the maximum of 1000.
    if (!text || !ParseWhole(text, value) || value < option->min || value > option->max) {
        std::fprintf(stderr, "trivonnes-selfplay: %s needs a whole number from %d to %d\n", name,
                     option->min, option->max);
        return false;
    }
    option->value = value;
    return true;
}

// Sets the players named by the text (null when the option ends the command line); says why not
// on standard error.
bool SetPerfect(const char* text, TPerfectPlayers& perfect) {
    const std::string_view which = text ? text : "";
    if (which != "1" && which != "2" && which != "both") {
        std::fputs("trivonnes-selfplay: --perfect needs 1, 2 or both\n", stderr);
        return false;
    }
    perfect.red = which != "2";
    perfect.blue = which != "1";
    return true;
}

// The moves of the text, "x,y" each, separated by blanks; none if one is not of that form.
std::optional<std::vector<TGridPoint>> ParseMoves(std::string_view text) {
    std::vector<TGridPoint> moves;
    while (!text.empty()) {
        const size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const std::string_view word = text.substr(0, text.find(' '));
        text.remove_prefix(word.size());
        const size_t comma = word.find(',');
        TGridPoint move;
        if (comma == std::string_view::npos || !ParseWhole(word.substr(0, comma), move.x) ||
            !ParseWhole(word.substr(comma + 1), move.y))
            return std::nullopt;
        moves.push_back(move);
    }
    return moves;
}

// Plays the moves from the start and prints who wins the position with perfect play and every
// winning move of the player to move; refuses a list that is not a game.
int Analyse(int32_t size, std::string_view text) {
    const std::optional<std::vector<TGridPoint>> moves = ParseMoves(text);
    if (!moves) {
        std::fputs("trivonnes-selfplay: --analyse needs moves x,y separated by blanks\n", stderr);
        return 2;
    }
    TGame game;
    game.Start(size);
    for (const TGridPoint move : *moves) {
        if (game.Play(move) == TMoveOutcome::NotPlaced) {
            std::fprintf(stderr, "trivonnes-selfplay: --analyse: %d,%d is not a move here\n",
                         move.x, move.y);
            return 2;
        }
    }
    const TPerfectPlay play = game.Winner()
                                  ? TPerfectPlay{*game.Winner(), {}}
                                  : AnalysePosition(game.Board(), game.Size(), game.PlayerToMove());
    std::printf("winner=%d wins=", play.winner);
    if (play.winningMoves.empty()) std::printf("none");
    for (size_t i = 0; i < play.winningMoves.size(); ++i)
        std::printf("%s%d,%d", i == 0 ? "" : " ", play.winningMoves[i].x, play.winningMoves[i].y);
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Option options[] = {{"--size", MinBoardSize, MaxBoardSize, 10},
                        {"--strength", MinStrength, MaxStrength, DefaultStrength},
                        {"--games", 1, 1000, 1}};
    TKernel kernel = FastestKernel();
    TPerfectPlayers perfect;
    std::optional<std::string_view> analyse;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(Usage.data(), stdout);
            return 0;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--analyse") {
            if (!value) {
                std::fputs("trivonnes-selfplay: --analyse needs a list of moves\n", stderr);
                return 2;
            }
            analyse = value;
            continue;
        }
        const bool set = arg == "--kernel"    ? SetKernel(value, kernel)
                         : arg == "--perfect" ? SetPerfect(value, perfect)
                                              : SetOption(options, argv[i], value);
        if (!set) return 2;
    }
    if (analyse) return Analyse(options[0].value, *analyse);

    uint32_t randomState = 0;
    for (int32_t g = 0; g < options[2].value; ++g) {
        const TSelfPlayGame game =
            PlaySelfGame(options[0].value, options[1].value, randomState, kernel, perfect);
        for (const TGridPoint move : game.moves) std::printf("%d,%d ", move.x, move.y);
        std::printf("winner=%d\n", game.winner);
    }
    return 0;
}
