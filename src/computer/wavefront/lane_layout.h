#pragma once

// Only <cstdint> here: the kernel files, each compiled for its own instruction set, include
// this and must share no inline code with the rest of the program.
#include <cstdint>

// One player's field for the wavefront relaxation. Dot (i, j) lies i steps along the goal
// edges and j steps from the low goal edge; i = N and j = N + 1 are the margin partners, the
// rest up to 11 is padding that never moves. Block [rho][c] lane 4q + k holds the dot
// (i = 3q + c, j = 3k + rho), so the visits of one step of the wavefront fill whole blocks.
constexpr int32_t LaneColumns = 12; // i = 0 .. 11

// A field takes the columns i = 0 .. N. On boards up to PackedMaxSize two fields fit side by
// side, the second from column PackedColumn: the factors of the columns from N to
// PackedColumn are 0, so the two never exchange and relax in one run as one field would.
constexpr int32_t PackedColumn = LaneColumns / 2;
constexpr int32_t PackedMaxSize = PackedColumn - 1;

struct alignas(64) TFieldLanes {
    float block[3][3][16];
};

// Per lane: the share factor of the across and the forward exchange (0 for an opponent's link,
// 1/2 for an own link, 1/(10N) for a free crossing), and for the dots of the goal edges all
// bits set in `edge` and their reset value in `set`.
struct alignas(64) TLaneFactors {
    float across[3][3][16];
    float forward[3][3][16];
    float edge[3][3][16];
    float set[3][3][16];
};
