#include "rules/distance_to_win.h"

#include <array>
#include <deque>
#include <limits>

namespace {

constexpr std::array<TGridPoint, 4> Steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr int32_t Unreached = std::numeric_limits<int32_t>::max();

// The player's dots: player 1's lie on odd columns and even rows, player 2's on even columns and
// odd rows, all within the lattice.
bool IsPlayersDot(TGridPoint dot, int32_t size, int32_t player) {
    if (dot.x < 0 || dot.y < 0 || dot.x > 2 * size || dot.y > 2 * size) return false;
    return player == RedPlayer ? dot.x % 2 == 1 && dot.y % 2 == 0
                               : dot.x % 2 == 0 && dot.y % 2 == 1;
}

int32_t Along(TGridPoint dot, int32_t player) {
    return player == RedPlayer ? dot.y : dot.x;
}

// What crossing it costs the player: nothing through its own link, one through a free crossing
// where a link can be placed, and no way through anything else.
std::optional<int32_t> CrossingCost(const TBoardGrid& board, int32_t size, int32_t player,
                                    TGridPoint crossing) {
    const int32_t held = Cell(board, crossing);
    if (held == player) return 0;
    if (held == Free && IsInteriorCrossing(crossing, size)) return 1;
    return std::nullopt;
}

} // namespace

// A shortest path over the player's dots, from every dot of its first goal edge: the step
// across a crossing costs nothing through its own link and one through a free crossing where a
// link can be placed (0-1 breadth-first search).
std::optional<int32_t> FreeCrossingsToWin(const TBoardGrid& board, int32_t size, int32_t player) {
    TBoardGrid cost;
    for (auto& column : cost) column.fill(Unreached);
    std::deque<TGridPoint> open;
    for (int32_t across = 0; across <= 2 * size; ++across) {
        const TGridPoint dot = player == RedPlayer ? TGridPoint{across, 0} : TGridPoint{0, across};
        if (!IsPlayersDot(dot, size, player)) continue;
        Cell(cost, dot) = 0;
        open.push_back(dot);
    }
    while (!open.empty()) {
        const TGridPoint dot = open.front();
        open.pop_front();
        const int32_t here = Cell(cost, dot);
        if (Along(dot, player) == 2 * size) return here;
        for (const auto [dx, dy] : Steps) {
            const TGridPoint crossing{dot.x + dx, dot.y + dy};
            const TGridPoint next{dot.x + 2 * dx, dot.y + 2 * dy};
            const std::optional<int32_t> step = CrossingCost(board, size, player, crossing);
            if (!step || !IsPlayersDot(next, size, player) || here + *step >= Cell(cost, next))
                continue;
            Cell(cost, next) = here + *step;
            if (*step == 0)
                open.push_front(next);
            else
                open.push_back(next);
        }
    }
    return std::nullopt;
}
