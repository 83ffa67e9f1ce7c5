#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A lattice point: x to the right, y downward.
struct TGridPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend constexpr bool operator==(TGridPoint, TGridPoint) = default;
};

// One value per lattice point for coordinates -1 to 22; the point (x, y) is [x + 1][y + 1].
using TBoardGrid = std::array<std::array<int32_t, 24>, 24>;

constexpr int32_t MinBoardSize = 3;
constexpr int32_t MaxBoardSize = 10;

// The players: 1 (red) joins the top and bottom edges, 2 (blue) the left and right ones.
constexpr int32_t RedPlayer = 1;
constexpr int32_t BluePlayer = 2;

constexpr int32_t Opponent(int32_t player) {
    return RedPlayer + BluePlayer - player;
}

// Cell values of a board: a player's link holds the player's number.
constexpr int32_t Free = 0;
constexpr int32_t RedLink = RedPlayer;
constexpr int32_t BlueLink = BluePlayer;
constexpr int32_t Blocked = -1;

// x + 1 and y + 1 lie in 0 .. 23: the sum cannot overflow before it widens.
// NOLINTBEGIN(bugprone-misplaced-widening-cast)
constexpr int32_t& Cell(TBoardGrid& grid, int32_t x, int32_t y) {
    return grid[static_cast<std::size_t>(x + 1)][static_cast<std::size_t>(y + 1)];
}
constexpr int32_t Cell(const TBoardGrid& grid, int32_t x, int32_t y) {
    return grid[static_cast<std::size_t>(x + 1)][static_cast<std::size_t>(y + 1)];
}
// NOLINTEND(bugprone-misplaced-widening-cast)
constexpr int32_t& Cell(TBoardGrid& grid, TGridPoint p) {
    return Cell(grid, p.x, p.y);
}
constexpr int32_t Cell(const TBoardGrid& grid, TGridPoint p) {
    return Cell(grid, p.x, p.y);
}

constexpr bool IsCrossing(TGridPoint p) {
    return (p.x + p.y) % 2 == 0;
}

// A crossing where a link can be placed in play: inside the lattice, off its border.
constexpr bool IsInteriorCrossing(TGridPoint p, int32_t size) {
    return IsCrossing(p) && p.x > 0 && p.y > 0 && p.x < 2 * size && p.y < 2 * size;
}

// The initial position of a board of the given size; every cell is rewritten.
void InitBoard(TBoardGrid& board, int32_t size);
