#include "computer/wavefront/lane_packing.h"

#include "rules/player_axes.h"

#include <bit>

namespace {

// The lattice point of dot (i, j).
TGridPoint Dot(int32_t i, int32_t j, bool blue) {
    return PlayerPoint(blue, 2 * i + 1, 2 * j);
}

} // namespace

float FreeShare(int32_t size) {
    return 1.0f / static_cast<float>(10 * size);
}

void LoadLaneField(const TBoardGrid& position, int32_t size, bool blue, int32_t own,
                   TLaneFactors& factors, TFieldLanes& lanes) {
    factors = {};
    lanes = {};
    const float freeShare = FreeShare(size);
    const auto share = [&](int32_t crossing, bool free) {
        return free ? freeShare : crossing == own ? 0.5f : 0.0f;
    };
    for (int32_t i = 0; i < size; ++i) {
        for (int32_t j = 0; j <= size; ++j) {
            const auto rho = static_cast<std::size_t>(j % 3);
            const auto c = static_cast<std::size_t>(i % 3);
            // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): a lane number, below 16
            const auto lane = static_cast<std::size_t>(4 * (i / 3) + j / 3);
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

void StoreLaneField(const TFieldLanes& lanes, int32_t size, bool blue, TBoardGrid& potential) {
    for (int32_t x = 0; x <= 2 * size + 2; ++x)
        for (int32_t y = 0; y <= 2 * size + 2; ++y) Cell(potential, x, y) = 0;
    for (int32_t rho = 0; rho < 3; ++rho) {
        for (int32_t c = 0; c < 3; ++c) {
            for (int32_t lane = 0; lane < 16; ++lane) {
                const int32_t i = 3 * (lane / 4) + c;
                const int32_t j = 3 * (lane % 4) + rho;
                if (i <= size && j <= size + 1)
                    Cell(potential, Dot(i, j, blue)) =
                        static_cast<int32_t>(lanes.block[rho][c][lane]);
            }
        }
    }
}
