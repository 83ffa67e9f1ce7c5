#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The edges of a small multigraph packed into two edge-disjoint forests, as many edges as two
// forests can hold: a largest independent set of the union of the graph's cycle matroid with
// itself. Edges can be claimed (contracted) and removed (deleted) one by one, and the packing is
// then mended rather than built again. On it rest the tests of the switching game: whether an
// extra edge between two vertices is spanned by the packing, and which edges, once claimed, would
// make it so.
class TTwoForests {
  public:
    // Room for the largest board: its crossings, and the dots of one player.
    static constexpr int32_t MaxEdges = 192;
    static constexpr int32_t MaxVertices = 112;

    struct TEdge {
        int32_t a;
        int32_t b;
    };

    // The graph on vertices 0 .. vertexCount - 1 with the edges, numbered in order; an edge whose
    // ends are one vertex (a loop) is never packed.
    TTwoForests(int32_t vertexCount, const std::vector<TEdge>& edges);

    // The vertex the original vertex has become through the contractions.
    int32_t VertexOf(int32_t original) const { return vertexOf_[Index(original)]; }
    // Whether the edge is still in the graph, and joins two vertices.
    bool IsLive(int32_t edge) const;

    // The edge's two ends become one vertex; the edge leaves the graph.
    void Contract(int32_t edge);
    // The edge leaves the graph.
    void Delete(int32_t edge);
    // Packs edges left out until no more fit; to be called after contractions and deletions,
    // before any question.
    void Refill();

    // Whether an extra edge between the two original vertices would be spanned by the packing:
    // the graph holds two edge-disjoint trees on one vertex set that holds both. True when they
    // are one vertex.
    bool Spans(int32_t a, int32_t b) const;
    // The edges whose second copy would make an extra edge between the two original vertices
    // spanned, when it is not spanned already: once such an edge is contracted, two
    // edge-disjoint trees hold both vertices.
    std::vector<int32_t> EdgesThatWouldSpan(int32_t a, int32_t b) const;

    // The number of edges packed, and whether the packing is two forests (for the tests).
    int32_t PackedCount() const;
    bool PackingIsTwoForests() const;

  private:
    static constexpr int32_t Unpacked = -1;
    static constexpr int32_t ExtraSlot = MaxEdges; // room for one edge that is not the graph's
    static constexpr std::size_t Slots = MaxEdges + 1;
    static std::size_t Index(int32_t i) { return static_cast<std::size_t>(i); }

    // Each forest rooted in every tree: for each vertex its parent, the edge to it and its depth,
    // and the tree it lies in.
    struct TRooted {
        std::array<int32_t, MaxVertices> parent{};
        std::array<int32_t, MaxVertices> parentEdge{};
        std::array<int32_t, MaxVertices> depth{};
        std::array<int32_t, MaxVertices> tree{};
    };

    void Root();
    void Root(int32_t forest);
    // Packs one of the unpacked live elements of the sources along a shortest exchange path;
    // false when none fits.
    bool Augment(const std::vector<int32_t>& sources);
    // For each packed element, whether it can leave its forest for the other one through a chain
    // of exchanges that ends where an edge fits.
    std::array<bool, Slots> CanMoveOut() const;
    // Calls visit(edge) for each edge on the path between the ends of the element in the forest.
    template <class Visit> void ForPath(int32_t forest, int32_t element, Visit&& visit) const;
    bool SameTree(int32_t forest, int32_t element) const;
    void PlaceExtra(int32_t a, int32_t b);

    int32_t vertexCount_;
    int32_t edgeCount_;
    std::array<int32_t, MaxVertices> vertexOf_{};
    std::array<TEdge, Slots> ends_{};   // the current vertices of each element's ends
    std::array<bool, Slots> present_{}; // not yet contracted or deleted
    std::array<int32_t, Slots> forest_{};
    std::array<TRooted, 2> rooted_{};
};
