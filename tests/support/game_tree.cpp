/*
 * Decides which player wins with perfect play and by which moves, holding the links as bit masks.
 * The constructor numbers the interior crossings and works out, per player, which dots a link on a
 * crossing joins. Joins floods over those dots, while Solve and MoverWins try moves and recurse
 * with the other player to move. Results stay in known_ between calls to Solve, which holds good
 * because one object serves one board size.
 */
#include "game_tree.h"

#include <stdexcept>

namespace {

// The key holds player 1's links in bits 0 to 30, player 2's in bits 31 to 61 and the player to
// move in bit 62, so at most 31 crossings fit without overlap.
constexpr int BlueShift = 31;
constexpr int PlayerShift = 62;

// A player's dots in its own axes: `along` its goal edges, `toward` from one to the other.
struct TDotAxes {
    int32_t along;
    int32_t toward;
};

TDotAxes Axes(TGridPoint dot, int32_t player) {
    return player == 1 ? TDotAxes{dot.x, dot.y} : TDotAxes{dot.y, dot.x};
}

} // namespace

TGameTreeSearch::TGameTreeSearch(int32_t size) : size_(size) {
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            if ((x + y) % 2 == 0) crossings_.push_back({x, y});
    // Size 4 fits with 25 crossings and 20 dots; size 5 has 41 crossings and would overrun the
    // key.
    if (crossings_.size() > BlueShift || size * (size + 1) > 64)
        throw std::length_error("board too large to search");
    for (int32_t player = 1; player <= 2; ++player) {
        const auto p = static_cast<std::size_t>(player - 1);
        const auto bit = [&](TGridPoint dot) {
            const TDotAxes a = Axes(dot, player);
            // At size 3 red's dot (3, 2) has along 3 and toward 2, so its bit is 1 * 3 + 1 = 4.
            return a.toward / 2 * size + a.along / 2;
        };
        // A red link runs along its row on a crossing of even coordinates and across rows on one
        // of odd coordinates; a blue link the other way.
        for (const TGridPoint c : crossings_) {
            const bool horizontal = (c.x % 2 == 0) == (player == 1);
            ends_[p].push_back(horizontal ? std::array{bit({c.x - 1, c.y}), bit({c.x + 1, c.y})}
                                          : std::array{bit({c.x, c.y - 1}), bit({c.x, c.y + 1})});
        }
        // At size 3 the low edge takes bits 0 to 2 and the high edge bits 9 to 11.
        for (int32_t along = 0; along < size; ++along) {
            lowEdge_[p] |= uint64_t{1} << along;
            highEdge_[p] |= uint64_t{1} << (size * size + along);
        }
    }
}

bool TGameTreeSearch::Joins(uint32_t links, int32_t player) const {
    const auto p = static_cast<std::size_t>(player - 1);
    // The dots reached from the whole low edge (its border links join it), grown until no link
    // adds one.
    uint64_t reached = lowEdge_[p];
    // Passes repeat because a link early in the list may connect only after a later one has.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < crossings_.size(); ++i) {
            if ((links >> i & 1U) == 0) continue;
            const uint64_t both = uint64_t{1} << ends_[p][i][0] | uint64_t{1} << ends_[p][i][1];
            // Skipping links with both ends reached is what lets the loop end.
            if ((reached & both) != 0 && (reached & both) != both) {
                reached |= both;
                grew = true;
            }
        }
    }
    return (reached & highEdge_[p]) != 0;
}

// Neither player may have joined its edges yet, as only the mover's new link is tested. With no
// free crossing the mover counts as lost.
bool TGameTreeSearch::MoverWins(TLinks links, int32_t player) {
    const uint64_t key =
        links[0] | uint64_t{links[1]} << BlueShift | uint64_t{player == 2 ? 1U : 0U} << PlayerShift;
    if (const auto known = known_.find(key); known != known_.end()) return known->second;
    const auto p = static_cast<std::size_t>(player - 1);
    bool wins = false;
    for (std::size_t i = 0; i < crossings_.size() && !wins; ++i) {
        if (((links[0] | links[1]) >> i & 1U) != 0) continue;
        TLinks after = links;
        after[p] |= 1U << i;
        wins = Joins(after[p], player) || !MoverWins(after, 3 - player);
    }
    known_.emplace(key, wins);
    return wins;
}

TSearched TGameTreeSearch::Solve(const TBoardGrid& board, int32_t player) {
    TLinks links{};
    for (std::size_t i = 0; i < crossings_.size(); ++i) {
        const int32_t cell = Cell(board, crossings_[i]);
        if (cell == 1 || cell == 2) links[static_cast<std::size_t>(cell - 1)] |= 1U << i;
    }
    const auto p = static_cast<std::size_t>(player - 1);
    TSearched searched;
    // Goes on past the first win, unlike MoverWins, to collect every winning move in the order of
    // crossings_.
    for (std::size_t i = 0; i < crossings_.size(); ++i) {
        if (((links[0] | links[1]) >> i & 1U) != 0) continue;
        TLinks after = links;
        after[p] |= 1U << i;
        if (Joins(after[p], player) || !MoverWins(after, 3 - player))
            searched.winningMoves.push_back(crossings_[i]);
    }
    searched.winner = searched.winningMoves.empty() ? 3 - player : player;
    return searched;
}
