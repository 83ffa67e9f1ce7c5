#include "computer/position_analysis.h"

#include "rules/link_geometry.h"

#include <numeric>

namespace {

// The board's interior crossings, by x then y: the edges of both graphs, in this order.
std::vector<TGridPoint> InteriorCrossings(int32_t size) {
    std::vector<TGridPoint> crossings;
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            if (IsCrossing({x, y})) crossings.push_back({x, y});
    return crossings;
}

// The player's dots numbered row by row in its own axes: N along each goal edge, N + 1 rows from
// the low goal edge to the high one.
int32_t DotNumber(TGridPoint dot, int32_t size, int32_t player) {
    const bool blue = player == BluePlayer;
    const int32_t along = blue ? dot.y : dot.x;
    const int32_t toward = blue ? dot.x : dot.y;
    return toward / 2 * size + (along - 1) / 2;
}

int32_t Find(std::vector<int32_t>& parent, int32_t v) {
    while (parent[static_cast<std::size_t>(v)] != v) {
        auto& p = parent[static_cast<std::size_t>(v)];
        p = parent[static_cast<std::size_t>(p)];
        v = p;
    }
    return v;
}

// Whether the position differs from the one the graph stands for only by links on crossings that
// were free there.
bool OnlyLinksAdded(const TBoardGrid& from, const TBoardGrid& to, int32_t size) {
    for (int32_t x = 0; x <= 2 * size; ++x)
        for (int32_t y = 0; y <= 2 * size; ++y) {
            const int32_t before = Cell(from, x, y);
            const int32_t after = Cell(to, x, y);
            if (before != after && (before != Free || !IsInteriorCrossing({x, y}, size)))
                return false;
        }
    return true;
}

} // namespace

TPositionAnalyser::TGraph& TPositionAnalyser::GraphFor(const TBoardGrid& board, int32_t size,
                                                       int32_t player) {
    std::optional<TGraph>& graph = graphs_[static_cast<std::size_t>(player - 1)];
    const std::vector<TGridPoint> crossings = InteriorCrossings(size);
    if (graph && graph->size == size && OnlyLinksAdded(graph->board, board, size)) {
        bool changed = false;
        for (std::size_t e = 0; e < crossings.size(); ++e) {
            const int32_t before = Cell(graph->board, crossings[e]);
            const int32_t after = Cell(board, crossings[e]);
            if (before == after) continue;
            changed = true;
            if (after == player)
                graph->forests.Contract(static_cast<int32_t>(e));
            else
                graph->forests.Delete(static_cast<int32_t>(e));
        }
        if (changed) graph->forests.Refill();
        graph->board = board;
        return *graph;
    }

    // Afresh: the player's links join its dots, each goal edge's own border links among them;
    // a crossing already taken stays in the numbering as a loop, which nothing packs.
    std::vector<int32_t> parent(static_cast<std::size_t>(size * (size + 1)));
    std::iota(parent.begin(), parent.end(), 0);
    for (int32_t x = 0; x <= 2 * size; ++x)
        for (int32_t y = 0; y <= 2 * size; ++y) {
            if (!IsCrossing({x, y}) || Cell(board, x, y) != player) continue;
            const TLinkEnds ends = LinkEnds({x, y}, player);
            const int32_t a = Find(parent, DotNumber(ends.first, size, player));
            const int32_t b = Find(parent, DotNumber(ends.second, size, player));
            parent[static_cast<std::size_t>(b)] = a;
        }
    std::vector<TTwoForests::TEdge> edges;
    edges.reserve(crossings.size());
    for (const TGridPoint c : crossings) {
        if (Cell(board, c) != Free) {
            edges.push_back({0, 0});
            continue;
        }
        const TLinkEnds ends = LinkEnds(c, player);
        edges.push_back({Find(parent, DotNumber(ends.first, size, player)),
                         Find(parent, DotNumber(ends.second, size, player))});
    }
    const int32_t low = Find(parent, 0);
    const int32_t high = Find(parent, size * size);
    graph.emplace(TGraph{board, size, TTwoForests(size * (size + 1), edges), low, high});
    return *graph;
}

TPerfectPlay TPositionAnalyser::Analyse(const TBoardGrid& board, int32_t size, int32_t player) {
    const TGraph& own = GraphFor(board, size, player);
    const TTwoForests& forests = own.forests;
    const std::vector<TGridPoint> crossings = InteriorCrossings(size);
    TPerfectPlay play;
    if (forests.VertexOf(own.low) == forests.VertexOf(own.high)) {
        play.winner = player;
        return play;
    }
    // With two such trees already, any move keeps them.
    if (forests.Spans(own.low, own.high)) {
        play.winner = player;
        for (const TGridPoint c : crossings)
            if (Cell(board, c) == Free) play.winningMoves.push_back(c);
        return play;
    }
    for (const int32_t e : forests.EdgesThatWouldSpan(own.low, own.high))
        play.winningMoves.push_back(crossings[static_cast<std::size_t>(e)]);
    play.winner = play.winningMoves.empty() ? Opponent(player) : player;
    return play;
}

int32_t TPositionAnalyser::Winner(const TBoardGrid& board, int32_t size, int32_t player) {
    // Each side's question in its own graph: the one who has joined has won; the one not to
    // move wins with two trees; failing those, the player to move wins.
    const TGraph& own = GraphFor(board, size, player);
    if (own.forests.VertexOf(own.low) == own.forests.VertexOf(own.high)) return player;
    if (own.forests.Spans(own.low, own.high)) return player;
    const TGraph& other = GraphFor(board, size, Opponent(player));
    return other.forests.Spans(other.low, other.high) ? Opponent(player) : player;
}

TPerfectPlay AnalysePosition(const TBoardGrid& board, int32_t size, int32_t player) {
    TPositionAnalyser analyser;
    return analyser.Analyse(board, size, player);
}
