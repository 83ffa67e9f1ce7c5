#include "window/board/board_scale.h"

#include "window/board/pointer_mapping.h"

#include <algorithm>

namespace {

constexpr int32_t PixelsPerUnit = 20;
// Scale 8: a board of size 3 is then 960 pixels across.
constexpr int32_t MostHalves = 16;
// What is drawn reaches at most this far, in the board's pixels, beyond the lattice's outer
// lines: the winning chain's half width.
constexpr int32_t EdgeReach = 3;

// Rounds down, for the board's pixels left of or above its corner too.
int32_t FloorHalf(int32_t doubled) {
    return doubled >= 0 ? doubled / 2 : -((1 - doubled) / 2);
}

} // namespace

int32_t TBoardScale::Scaled(int32_t pixels) const {
    return FloorHalf(pixels * halves);
}

TGridPoint TBoardScale::CrossingAt(int32_t x, int32_t y) const {
    return ScaledPointerToCrossing(int64_t{x} - left, int64_t{y} - top, halves);
}

TBoardScale FittingScale(int32_t size, int32_t width, int32_t height) {
    const int32_t lattice = 2 * size * PixelsPerUnit;
    const int32_t drawn = lattice + 2 * EdgeReach;
    const int32_t side = std::min(width, height);
    if (drawn > side) return {};
    int32_t halves = 2;
    // drawn * halves / 2 <= side, without a fraction.
    while (halves < MostHalves && drawn * (halves + 1) <= 2 * side) ++halves;
    const int32_t span = lattice * halves / 2;
    return {halves, (width - span) / 2, (height - span) / 2};
}
