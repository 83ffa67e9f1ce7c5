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

// What crossing it costs the player: nothing through its own link, one through a free crossing
// where a link can be placed, and no way through anything else.
std::optional<int32_t> CrossingCost(const TBoardGrid& board, int32_t size, int32_t player,
                                    TGridPoint crossing) {
    const int32_t held = Cell(board, crossing);
    if (held == player) return 0;
    if (held == Free && IsInteriorCrossing(crossing, size)) return 1;
    return std::nullopt;
}

// What the search found: each dot's cost from the player's first goal edge, and the dot and
// crossing it was reached from on a cheapest way.
struct TSearch {
    TBoardGrid cost;
    std::array<std::array<TGridPoint, 24>, 24> from{};

    // Indexed as a board's cells are, the point (x, y) at [x + 1][y + 1].
    TGridPoint& From(TGridPoint dot) {
        return from[static_cast<std::size_t>(dot.x) + 1][static_cast<std::size_t>(dot.y) + 1];
    }
    TGridPoint From(TGridPoint dot) const {
        return from[static_cast<std::size_t>(dot.x) + 1][static_cast<std::size_t>(dot.y) + 1];
    }
};

// A shortest path over the player's dots, from every dot of its first goal edge: the step across
// a crossing costs nothing through its own link and one through a free crossing where a link can
// be placed (0-1 breadth-first search). Dots it cannot reach keep Unreached.
TSearch SearchFromLowEdge(const TBoardGrid& board, int32_t size, int32_t player) {
    TSearch search;
    for (auto& column : search.cost) column.fill(Unreached);
    std::deque<TGridPoint> open;
    for (int32_t across = 0; across <= 2 * size; ++across) {
        const TGridPoint dot = player == RedPlayer ? TGridPoint{across, 0} : TGridPoint{0, across};
        if (!IsPlayersDot(dot, size, player)) continue;
        Cell(search.cost, dot) = 0;
        search.From(dot) = dot;
        open.push_back(dot);
    }
    while (!open.empty()) {
        const TGridPoint dot = open.front();
        open.pop_front();
        const int32_t here = Cell(search.cost, dot);
        for (const auto [dx, dy] : Steps) {
            const TGridPoint crossing{dot.x + dx, dot.y + dy};
            const TGridPoint next{dot.x + 2 * dx, dot.y + 2 * dy};
            const std::optional<int32_t> step = CrossingCost(board, size, player, crossing);
            if (!step || !IsPlayersDot(next, size, player) ||
                here + *step >= Cell(search.cost, next))
                continue;
            Cell(search.cost, next) = here + *step;
            search.From(next) = dot;
            if (*step == 0)
                open.push_front(next);
            else
                open.push_back(next);
        }
    }
    return search;
}

// The player's dot on its second goal edge that costs least, the first along the edge of those.
std::optional<TGridPoint> NearestFarDot(const TBoardGrid& cost, int32_t size, int32_t player) {
    std::optional<TGridPoint> best;
    for (int32_t across = 0; across <= 2 * size; ++across) {
        const TGridPoint dot =
            player == RedPlayer ? TGridPoint{across, 2 * size} : TGridPoint{2 * size, across};
        if (!IsPlayersDot(dot, size, player) || Cell(cost, dot) == Unreached) continue;
        if (!best || Cell(cost, dot) < Cell(cost, *best)) best = dot;
    }
    return best;
}

} // namespace

std::optional<int32_t> FreeCrossingsToWin(const TBoardGrid& board, int32_t size, int32_t player) {
    const TSearch search = SearchFromLowEdge(board, size, player);
    const std::optional<TGridPoint> far = NearestFarDot(search.cost, size, player);
    if (!far) return std::nullopt;
    return Cell(search.cost, *far);
}

// Back from the far edge along the dots the search came by, until a dot that the first edge
// reaches through the player's own links.
std::optional<std::vector<TGridPoint>> ShortestWayToWin(const TBoardGrid& board, int32_t size,
                                                        int32_t player) {
    const TSearch search = SearchFromLowEdge(board, size, player);
    std::optional<TGridPoint> far = NearestFarDot(search.cost, size, player);
    if (!far) return std::nullopt;
    std::vector<TGridPoint> crossings;
    for (TGridPoint dot = *far; Cell(search.cost, dot) > 0;) {
        const TGridPoint back = search.From(dot);
        const TGridPoint crossing{(dot.x + back.x) / 2, (dot.y + back.y) / 2};
        if (Cell(board, crossing) == Free) crossings.push_back(crossing);
        dot = back;
    }
    return std::vector<TGridPoint>(crossings.rbegin(), crossings.rend());
}

std::vector<TGridPoint> WinningCrossings(const TBoardGrid& board, int32_t size, int32_t player) {
    std::vector<TGridPoint> winning;
    if (FreeCrossingsToWin(board, size, player) != 1) return winning;
    TBoardGrid after = board;
    for (int32_t y = 1; y < 2 * size; ++y)
        for (int32_t x = 1; x < 2 * size; ++x) {
            const TGridPoint crossing{x, y};
            if (!IsInteriorCrossing(crossing, size) || Cell(board, crossing) != Free) continue;
            Cell(after, crossing) = player;
            if (FreeCrossingsToWin(after, size, player) == 0) winning.push_back(crossing);
            Cell(after, crossing) = Free;
        }
    return winning;
}
