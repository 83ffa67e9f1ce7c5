#include "rules/connection.h"

#include "rules/link_geometry.h"

#include <array>

namespace {

// The unit steps right, down, left and up: the cosine and sine of k * 90 degrees, rounded.
constexpr std::array<TGridPoint, 4> Steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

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

std::vector<TGridPoint> ChainLinks(const TBoardGrid& board, int32_t size, TGridPoint start,
                                   int32_t player) {
    TBoardGrid inside = board;
    for (int32_t i = 0; i <= 2 * size; ++i)
        for (TGridPoint border :
             {TGridPoint{i, 0}, TGridPoint{i, 2 * size}, TGridPoint{0, i}, TGridPoint{2 * size, i}})
            if (Cell(inside, border) == player) Cell(inside, border) = 0;
    TWalkState state;
    state.player = player;
    WalkLinks(inside, size, start, state);
    std::vector<TGridPoint> links;
    for (int32_t y = 1; y < 2 * size; ++y)
        for (int32_t x = 1; x < 2 * size; ++x)
            if (Cell(board, x, y) == player &&
                Cell(state.visited, LinkEnds({x, y}, player).first) != 0)
                links.push_back({x, y});
    return links;
}
