#include "computer/drops.h"

#include "rules/player_axes.h"

#include <cstdlib>

namespace {

// `a` runs along the goal edges, `b` from the low to the high goal edge, as in the potential.
template <bool Blue> void Drops(const TBoardGrid& potential, int32_t size, TBoardGrid& drops) {
    const auto at = [](auto& grid, int32_t a, int32_t b) -> decltype(auto) {
        return Cell(grid, PlayerPoint(Blue, a, b));
    };
    for (auto& column : drops) column.fill(0);
    const int32_t last = 2 * size;
    for (int32_t a = 1; a <= last - 1; a += 2) {
        for (int32_t b = 0; b <= last; b += 2) {
            const int32_t here = at(potential, a, b);
            at(drops, a + 1, b) = std::abs(at(potential, a + 2, b) - here);
            at(drops, a, b + 1) = std::abs(at(potential, a, b + 2) - here);
        }
    }
}

} // namespace

void ComputeDrops(const TBoardGrid& potential, int32_t size, int32_t player, TBoardGrid& drops) {
    if (player == 2)
        Drops<true>(potential, size, drops);
    else
        Drops<false>(potential, size, drops);
}
