#include "computer/two_forests.h"

#include <numeric>
#include <stdexcept>

namespace {

// A union-find over the vertices, for the greedy start and the check of the packing.
class TJoins {
  public:
    explicit TJoins(int32_t count) : parent_(static_cast<std::size_t>(count)) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int32_t Find(int32_t v) {
        while (At(v) != v) v = At(v) = At(At(v));
        return v;
    }
    // Joins the two vertices' sets; false when they were one already.
    bool Join(int32_t a, int32_t b) {
        a = Find(a);
        b = Find(b);
        if (a == b) return false;
        At(b) = a;
        return true;
    }

  private:
    int32_t& At(int32_t v) { return parent_[static_cast<std::size_t>(v)]; }
    std::vector<int32_t> parent_;
};

constexpr int32_t None = -1;

} // namespace

TTwoForests::TTwoForests(int32_t vertexCount, const std::vector<TEdge>& edges)
    : vertexCount_(vertexCount), edgeCount_(static_cast<int32_t>(edges.size())) {
    if (vertexCount > MaxVertices || edgeCount_ > MaxEdges)
        throw std::length_error("graph too large for two forests");
    std::iota(vertexOf_.begin(), vertexOf_.end(), 0);
    forest_.fill(Unpacked);
    // Each forest first takes greedily what it can; the exchanges then pack the rest.
    std::array<TJoins, 2> joins{TJoins(vertexCount), TJoins(vertexCount)};
    for (int32_t e = 0; e < edgeCount_; ++e) {
        ends_[Index(e)] = edges[Index(e)];
        present_[Index(e)] = true;
        const auto [a, b] = edges[Index(e)];
        for (int32_t f = 0; f < 2; ++f) {
            if (joins[Index(f)].Join(a, b)) {
                forest_[Index(e)] = f;
                break;
            }
        }
    }
    Root();
    Refill();
}

bool TTwoForests::IsLive(int32_t edge) const {
    const auto [a, b] = ends_[Index(edge)];
    return present_[Index(edge)] && a != b;
}

void TTwoForests::Root() {
    for (int32_t f = 0; f < 2; ++f) Root(f);
}

void TTwoForests::Root(int32_t f) {
    TRooted& r = rooted_[Index(f)];
    const auto vertices = Index(vertexCount_);
    // The forest's edges by vertex, in one array: the graph's edges and the extra slot.
    std::array<int32_t, MaxVertices + 1> first;
    std::array<int32_t, 2 * Slots> neighbourEdge;
    std::array<int32_t, MaxEdges + 1> members;
    std::size_t count = 0;
    for (int32_t e = 0; e < edgeCount_; ++e)
        if (forest_[Index(e)] == f && present_[Index(e)]) members[count++] = e;
    if (forest_[ExtraSlot] == f && present_[ExtraSlot]) members[count++] = ExtraSlot;
    std::fill(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(vertices) + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const TEdge ends = ends_[Index(members[i])];
        ++first[Index(ends.a) + 1];
        ++first[Index(ends.b) + 1];
    }
    for (std::size_t v = 0; v < vertices; ++v) first[v + 1] += first[v];
    std::array<int32_t, MaxVertices> fill;
    std::copy(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(vertices), fill.begin());
    for (std::size_t i = 0; i < count; ++i) {
        const TEdge ends = ends_[Index(members[i])];
        neighbourEdge[Index(fill[Index(ends.a)]++)] = members[i];
        neighbourEdge[Index(fill[Index(ends.b)]++)] = members[i];
    }
    std::fill(r.tree.begin(), r.tree.begin() + static_cast<std::ptrdiff_t>(vertices), None);
    std::array<int32_t, MaxVertices> queue;
    for (int32_t root = 0; root < vertexCount_; ++root) {
        if (r.tree[Index(root)] != None) continue;
        r.tree[Index(root)] = root;
        r.parent[Index(root)] = None;
        r.parentEdge[Index(root)] = None;
        r.depth[Index(root)] = 0;
        std::size_t head = 0;
        std::size_t tail = 0;
        queue[tail++] = root;
        while (head < tail) {
            const int32_t v = queue[head++];
            for (int32_t i = first[Index(v)]; i < first[Index(v) + 1]; ++i) {
                const int32_t e = neighbourEdge[Index(i)];
                const int32_t w = ends_[Index(e)].a == v ? ends_[Index(e)].b : ends_[Index(e)].a;
                if (r.tree[Index(w)] != None) continue;
                r.tree[Index(w)] = root;
                r.parent[Index(w)] = v;
                r.parentEdge[Index(w)] = e;
                r.depth[Index(w)] = r.depth[Index(v)] + 1;
                queue[tail++] = w;
            }
        }
    }
}

bool TTwoForests::SameTree(int32_t forest, int32_t element) const {
    const TRooted& r = rooted_[Index(forest)];
    const auto [a, b] = ends_[Index(element)];
    return r.tree[Index(a)] == r.tree[Index(b)];
}

template <class Visit>
void TTwoForests::ForPath(int32_t forest, int32_t element, Visit&& visit) const {
    const TRooted& r = rooted_[Index(forest)];
    auto [a, b] = ends_[Index(element)];
    while (a != b) {
        if (r.depth[Index(a)] >= r.depth[Index(b)]) {
            visit(r.parentEdge[Index(a)]);
            a = r.parent[Index(a)];
        } else {
            visit(r.parentEdge[Index(b)]);
            b = r.parent[Index(b)];
        }
    }
}

bool TTwoForests::Augment(const std::vector<int32_t>& sources) {
    // Breadth first, so that the path found is a shortest one: exchanged along it, every forest
    // stays a forest. An element enters the forest of the element it displaces; the last one
    // enters a forest where its ends lie in two trees.
    std::array<int32_t, Slots> previous;
    std::array<bool, Slots> seen{};
    std::array<int32_t, Slots> queue;
    std::size_t head = 0;
    std::size_t tail = 0;
    for (const int32_t s : sources) {
        seen[Index(s)] = true;
        previous[Index(s)] = None;
        queue[tail++] = s;
    }
    while (head < tail) {
        const int32_t w = queue[head++];
        for (int32_t f = 0; f < 2; ++f) {
            if (forest_[Index(w)] == f) continue;
            if (!SameTree(f, w)) {
                int32_t enters = f;
                for (int32_t z = w; z != None; z = previous[Index(z)]) {
                    const int32_t left = forest_[Index(z)];
                    forest_[Index(z)] = enters;
                    enters = left;
                }
                Root();
                return true;
            }
            ForPath(f, w, [&](int32_t z) {
                if (seen[Index(z)]) return;
                seen[Index(z)] = true;
                previous[Index(z)] = w;
                queue[tail++] = z;
            });
        }
    }
    return false;
}

void TTwoForests::Contract(int32_t edge) {
    const auto [a, b] = ends_[Index(edge)];
    if (!present_[Index(edge)]) return;
    present_[Index(edge)] = false;
    if (a == b) return;
    const int32_t own = forest_[Index(edge)];
    forest_[Index(edge)] = Unpacked;
    // In a forest without the edge whose tree holds both ends, the path between them becomes a
    // cycle: one of its edges leaves that forest.
    for (int32_t f = 0; f < 2; ++f) {
        if (f == own || !SameTree(f, edge)) continue;
        bool first = true;
        ForPath(f, edge, [&](int32_t z) {
            if (first) forest_[Index(z)] = Unpacked;
            first = false;
        });
    }
    for (int32_t v = 0; v < vertexCount_; ++v)
        if (vertexOf_[Index(v)] == b) vertexOf_[Index(v)] = a;
    for (TEdge& ends : ends_) {
        if (ends.a == b) ends.a = a;
        if (ends.b == b) ends.b = a;
    }
    Root();
}

void TTwoForests::Delete(int32_t edge) {
    present_[Index(edge)] = false;
    if (forest_[Index(edge)] == Unpacked) return;
    const int32_t own = forest_[Index(edge)];
    forest_[Index(edge)] = Unpacked;
    Root(own);
}

void TTwoForests::Refill() {
    for (;;) {
        std::vector<int32_t> left;
        for (int32_t e = 0; e < edgeCount_; ++e)
            if (IsLive(e) && forest_[Index(e)] == Unpacked) left.push_back(e);
        if (left.empty() || !Augment(left)) return;
    }
}

void TTwoForests::PlaceExtra(int32_t a, int32_t b) {
    ends_[ExtraSlot] = {VertexOf(a), VertexOf(b)};
    present_[ExtraSlot] = true;
    forest_[ExtraSlot] = Unpacked;
}

bool TTwoForests::Spans(int32_t a, int32_t b) const {
    if (VertexOf(a) == VertexOf(b)) return true;
    TTwoForests probe = *this;
    probe.PlaceExtra(a, b);
    return !probe.Augment({ExtraSlot});
}

std::array<bool, TTwoForests::Slots> TTwoForests::CanMoveOut() const {
    // An element y of one forest points at every element z of the other forest on the path
    // between y's ends there: y may enter that forest if z leaves it. Those that can leave at
    // once are those whose ends lie in two trees of the other forest; the rest can leave when
    // one they point at can.
    std::array<int32_t, MaxEdges + 1> packed;
    std::size_t count = 0;
    for (int32_t e = 0; e < edgeCount_; ++e)
        if (present_[Index(e)] && forest_[Index(e)] != Unpacked) packed[count++] = e;
    if (present_[ExtraSlot] && forest_[ExtraSlot] != Unpacked) packed[count++] = ExtraSlot;

    std::array<int32_t, Slots + 1> first{};
    const auto forEachArc = [&](auto&& arc) {
        for (std::size_t i = 0; i < count; ++i) {
            const int32_t y = packed[i];
            const int32_t other = 1 - forest_[Index(y)];
            if (SameTree(other, y)) ForPath(other, y, [&](int32_t z) { arc(y, z); });
        }
    };
    forEachArc([&](int32_t, int32_t z) { ++first[Index(z) + 1]; });
    for (std::size_t z = 0; z < Slots; ++z) first[z + 1] += first[z];
    std::vector<int32_t> pointing(Index(first[Slots]));
    std::array<int32_t, Slots> fill;
    std::copy(first.begin(), first.begin() + Slots, fill.begin());
    forEachArc([&](int32_t y, int32_t z) { pointing[Index(fill[Index(z)]++)] = y; });

    std::array<bool, Slots> can{};
    std::array<int32_t, Slots> queue;
    std::size_t head = 0;
    std::size_t tail = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t y = packed[i];
        if (SameTree(1 - forest_[Index(y)], y)) continue;
        can[Index(y)] = true;
        queue[tail++] = y;
    }
    while (head < tail) {
        const int32_t z = queue[head++];
        for (int32_t i = first[Index(z)]; i < first[Index(z) + 1]; ++i) {
            const int32_t y = pointing[Index(i)];
            if (can[Index(y)]) continue;
            can[Index(y)] = true;
            queue[tail++] = y;
        }
    }
    return can;
}

std::vector<int32_t> TTwoForests::EdgesThatWouldSpan(int32_t a, int32_t b) const {
    // With J the packing and the extra edge x: a second copy of a packed edge e fits beside the
    // packing exactly when e can move out of its forest, since the copy points where e does
    // (and at e). Claiming e spans x exactly when its copy fits beside the packing but not
    // beside the packing with x in it.
    std::vector<int32_t> edges;
    if (VertexOf(a) == VertexOf(b)) return edges;
    TTwoForests withExtra = *this;
    withExtra.PlaceExtra(a, b);
    if (!withExtra.Augment({ExtraSlot})) return edges;
    const std::array<bool, Slots> fits = CanMoveOut();
    const std::array<bool, Slots> fitsWithExtra = withExtra.CanMoveOut();
    for (int32_t e = 0; e < edgeCount_; ++e)
        if (IsLive(e) && forest_[Index(e)] != Unpacked && fits[Index(e)] &&
            !fitsWithExtra[Index(e)])
            edges.push_back(e);
    return edges;
}

int32_t TTwoForests::PackedCount() const {
    int32_t count = 0;
    for (int32_t e = 0; e < edgeCount_; ++e)
        if (present_[Index(e)] && forest_[Index(e)] != Unpacked) ++count;
    return count;
}

bool TTwoForests::PackingIsTwoForests() const {
    std::array<TJoins, 2> joins{TJoins(vertexCount_), TJoins(vertexCount_)};
    for (int32_t e = 0; e < edgeCount_; ++e) {
        const int32_t f = forest_[Index(e)];
        if (f == Unpacked) continue;
        if (!IsLive(e) || !joins[Index(f)].Join(ends_[Index(e)].a, ends_[Index(e)].b)) return false;
    }
    return true;
}
