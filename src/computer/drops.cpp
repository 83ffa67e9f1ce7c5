#include "computer/drops.h"

#include <cstdlib>

namespace {

template <bool Blue> int32_t& At(TBoardGrid& g, int32_t a, int32_t b) {
    return Blue ? Cell(g, b, a) : Cell(g, a, b);
}
template <bool Blue> int32_t At(const TBoardGrid& g, int32_t a, int32_t b) {
    return Blue ? Cell(g, b, a) : Cell(g, a, b);
}

// `a` runs along the goal edges, `b` from the low to the high goal edge, as in the potential.
template <bool Blue> void Drops(const TBoardGrid& potential, int32_t size, TBoardGrid& drops) {
    for (auto& column : drops) column.fill(0);
    const int32_t last = 2 * size;
    for (int32_t a = 1; a <= last - 1; a += 2) {
        for (int32_t b = 0; b <= last; b += 2) {
            const int32_t here = At<Blue>(potential, a, b);
            At<Blue>(drops, a + 1, b) = std::abs(At<Blue>(potential, a + 2, b) - here);
            At<Blue>(drops, a, b + 1) = std::abs(At<Blue>(potential, a, b + 2) - here);
        }
    }
}

} // namespace

void ComputeDrops(const TBoardGrid& potential, int32_t size, int32_t player, TBoardGrid& drops) {
    if (player == 2) return ComputeDropsBlue(potential, size, player, drops);
    Drops<false>(potential, size, drops);
}

void ComputeDropsBlue(const TBoardGrid& potential, int32_t size, int32_t, TBoardGrid& drops) {
    Drops<true>(potential, size, drops);
}
