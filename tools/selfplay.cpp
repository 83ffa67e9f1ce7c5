// Plays games between two computer players and prints each one on a line, for developers and
// testers.
#include "computer/kernel.h"
#include "computer/strength.h"
#include "game/self_play.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

namespace {

// The limits shown here are plain text, while the checks use the table in main, so a changed range
// or default has to be edited in both places.
constexpr std::string_view Usage =
    "usage: trivonnes-selfplay [--size N] [--strength S] [--games G] [--kernel K]\n"
    "  --size N      board size, 3 to 10 (default 10)\n"
    "  --strength S  computer strength, 500 to 4000 (default 2500)\n"
    "  --games G     games played in a row, 1 to 1000 (default 1)\n"
    "  --kernel K    portable, avx2 or avx512, if this processor runs it (default: the\n"
    "                fastest it runs); every kernel plays the same games\n";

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

} // namespace

int main(int argc, char** argv) {
    // The game loop reads these by position (0 size, 1 strength, 2 games), so reordering the rows
    // would swap the settings silently.
    Option options[] = {{"--size", MinBoardSize, MaxBoardSize, 10},
                        {"--strength", MinStrength, MaxStrength, DefaultStrength},
                        {"--games", 1, 1000, 1}};
    TKernel kernel = FastestKernel();
    // Arguments go in pairs of name and value, so --help counts only where a name is due: "--size
    // --help" is a bad size. A repeated option keeps its last value.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(Usage.data(), stdout);
            return 0;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!(arg == "--kernel" ? SetKernel(value, kernel) : SetOption(options, argv[i], value)))
            return 2;
    }

    // Declared outside the loop, so whatever a game leaves in it carries into the next one.
    uint32_t randomState = 0;
    for (int32_t g = 0; g < options[2].value; ++g) {
        const TSelfPlayGame game =
            PlaySelfGame(options[0].value, options[1].value, randomState, kernel);
        // Each move ends in a space, giving lines such as "4,5 3,3 winner=1".
        for (const TGridPoint move : game.moves) std::printf("%d,%d ", move.x, move.y);
        std::printf("winner=%d\n", game.winner);
    }
    return 0;
}
