#include "computer/wavefront/lane_packing.h"

#include "rules/player_axes.h"

#include <bit>
#include <cstddef>

namespace {

// The lattice point of dot (i, j).
TGridPoint Dot(int32_t i, int32_t j, bool blue) {
    return PlayerPoint(blue, 2 * i + 1, 2 * j);
}

// Where the lanes hold dot (i, j) of a field whose column 0 is column `first` of the lanes:
// block [rho][c], lane 4q + k, for column i + first = 3q + c and j = 3k + rho.
struct TLanePlace {
    std::size_t rho, c, lane;
};
TLanePlace Place(int32_t i, int32_t j, int32_t first) {
    const int32_t column = i + first;
    return {static_cast<std::size_t>(j % 3), static_cast<std::size_t>(column % 3),
            static_cast<std::size_t>(4 * (column / 3) + j / 3)};
}

// The factors of the field's dots from column `first` on, over lanes cleared before.
void LoadColumns(const TBoardGrid& position, int32_t size, bool blue, int32_t own, int32_t first,
                 TLaneFactors& factors) {
    const float freeShare = FreeShare(size);
    const auto share = [&](int32_t crossing, bool free) {
        return free ? freeShare : crossing == own ? 0.5f : 0.0f;
    };
    for (int32_t i = 0; i < size; ++i) {
        for (int32_t j = 0; j <= size; ++j) {
            const auto [rho, c, lane] = Place(i, j, first);
            // The crossings on the way to the dot's across and forward partners.
            const int32_t a = Cell(position, PlayerPoint(blue, 2 * i + 2, 2 * j));
            const int32_t f = Cell(position, PlayerPoint(blue, 2 * i + 1, 2 * j + 1));
            // Not a slip: a blocked corner (-1) passes potential as a free crossing does, and
            // corners lie only on across crossings, so only there the test is "below 1".
            factors.across[rho][c][lane] = share(a, a < 1);
            factors.forward[rho][c][lane] = share(f, f == 0);
            if (j == 0 || j == size) {
                factors.edge[rho][c][lane] = std::bit_cast<float>(~0u);
                factors.set[rho][c][lane] = j == 0 ? 0.0f : static_cast<float>(1000 * size);
            }
        }
    }
}

// The dots and margin partners (i up to N, j up to N + 1) of the field from column `first`,
// and 0 in the other cells 0 .. 2N + 2 of potential.
void StoreColumns(const TFieldLanes& lanes, int32_t size, bool blue, int32_t first,
                  TBoardGrid& potential) {
    for (int32_t x = 0; x <= 2 * size + 2; ++x)
        for (int32_t y = 0; y <= 2 * size + 2; ++y) Cell(potential, x, y) = 0;
    for (int32_t i = 0; i <= size; ++i) {
        for (int32_t j = 0; j <= size + 1; ++j) {
            const auto [rho, c, lane] = Place(i, j, first);
            Cell(potential, Dot(i, j, blue)) = static_cast<int32_t>(lanes.block[rho][c][lane]);
        }
    }
}

} // namespace

float FreeShare(int32_t size) {
    return 1.0f / static_cast<float>(10 * size);
}

void LoadLaneField(const TBoardGrid& position, int32_t size, bool blue, int32_t own,
                   TLaneFactors& factors, TFieldLanes& lanes) {
    factors = {};
    lanes = {};
    LoadColumns(position, size, blue, own, 0, factors);
}

void StoreLaneField(const TFieldLanes& lanes, int32_t size, bool blue, TBoardGrid& potential) {
    StoreColumns(lanes, size, blue, 0, potential);
}

void LoadPackedFields(const TBoardGrid& position, int32_t size, int32_t firstPlayer,
                      int32_t secondPlayer, TLaneFactors& factors, TFieldLanes& lanes) {
    factors = {};
    lanes = {};
    LoadColumns(position, size, firstPlayer == 2, firstPlayer, 0, factors);
    LoadColumns(position, size, secondPlayer == 2, secondPlayer, PackedColumn, factors);
}

void StorePackedFields(const TFieldLanes& lanes, int32_t size, int32_t firstPlayer,
                       int32_t secondPlayer, TBoardGrid& first, TBoardGrid& second) {
    StoreColumns(lanes, size, firstPlayer == 2, 0, first);
    StoreColumns(lanes, size, secondPlayer == 2, PackedColumn, second);
}
