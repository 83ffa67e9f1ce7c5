#include "rules/connection.h"

#include "rules/player_axes.h"

#include <array>
#include <deque>
#include <limits>

namespace {

// The unit steps right, down, left and up: the cosine and sine of k * 90 degrees, rounded.
constexpr std::array<TGridPoint, 4> Steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

constexpr int32_t Unreached = std::numeric_limits<int32_t>::max();

// The ways out of a dot in the order that settles a tie between shortest chains: in the player's
// own axes, straight toward its high edge, then toward the low end of its edges, the high end,
// and back.
constexpr std::array<TGridPoint, 4> TieOrder(bool blue) {
    return {PlayerPoint(blue, 0, 1), PlayerPoint(blue, -1, 0), PlayerPoint(blue, 1, 0),
            PlayerPoint(blue, 0, -1)};
}

} // namespace

void WalkLinks(const TBoardGrid& board, int32_t size, TGridPoint dot, TWalkState& state) {
    if (Cell(state.visited, dot) != 0) return;
    Cell(state.visited, dot) = 1;
    const int32_t along = state.player == 2 ? dot.x : dot.y;
    if (along == 0) state.lowEdgeReached = true;
    if (along == 2 * size) state.highEdgeReached = true;
    // Border dots see a margin cell, a blocked corner or the opponent's border link outside
    // the lattice, so the walk never leaves it.
    for (const auto [dx, dy] : Steps) {
        if (Cell(board, dot.x + dx, dot.y + dy) == state.player)
            WalkLinks(board, size, {dot.x + 2 * dx, dot.y + 2 * dy}, state);
    }
}

bool HasConnected(const TBoardGrid& board, int32_t size, TGridPoint start, int32_t player) {
    TWalkState state;
    state.player = player;
    WalkLinks(board, size, start, state);
    return state.lowEdgeReached && state.highEdgeReached;
}

std::vector<TGridPoint> ShortestChain(const TBoardGrid& board, int32_t size, int32_t player) {
    const bool blue = player == BluePlayer;
    const int32_t last = 2 * size;

    // Links from each dot to the high edge, by a breadth-first search out of its dots. The
    // player's links never lead out of the lattice (see WalkLinks).
    TBoardGrid linksToGo;
    for (auto& column : linksToGo) column.fill(Unreached);
    std::deque<TGridPoint> open;
    for (int32_t along = 1; along < last; along += 2) {
        const TGridPoint dot = PlayerPoint(blue, along, last);
        Cell(linksToGo, dot) = 0;
        open.push_back(dot);
    }
    while (!open.empty()) {
        const TGridPoint dot = open.front();
        open.pop_front();
        for (const auto [dx, dy] : Steps) {
            const TGridPoint next{dot.x + 2 * dx, dot.y + 2 * dy};
            if (Cell(board, dot.x + dx, dot.y + dy) != player || Cell(linksToGo, next) != Unreached)
                continue;
            Cell(linksToGo, next) = Cell(linksToGo, dot) + 1;
            open.push_back(next);
        }
    }

    TGridPoint dot = PlayerPoint(blue, 1, 0);
    for (int32_t along = 3; along < last; along += 2) {
        const TGridPoint other = PlayerPoint(blue, along, 0);
        if (Cell(linksToGo, other) < Cell(linksToGo, dot)) dot = other;
    }
    std::vector<TGridPoint> chain;
    if (Cell(linksToGo, dot) == Unreached) return chain;
    // Each step goes one link nearer the high edge, along the link that the search came by or
    // another as near: no dot comes twice, and none of the path's inner dots lies on a goal edge.
    const std::array<TGridPoint, 4> ways = TieOrder(blue);
    while (Cell(linksToGo, dot) > 0) {
        for (const auto [dx, dy] : ways) {
            const TGridPoint next{dot.x + 2 * dx, dot.y + 2 * dy};
            if (Cell(board, dot.x + dx, dot.y + dy) == player &&
                Cell(linksToGo, next) == Cell(linksToGo, dot) - 1) {
                chain.push_back({dot.x + dx, dot.y + dy});
                dot = next;
                break;
            }
        }
    }
    return chain;
}
