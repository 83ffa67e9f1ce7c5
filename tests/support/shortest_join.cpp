/*
 * Finds the length of a player's shortest connection and checks a given chain of links against it,
 * returning the first fault as text. FewestLinksToJoin turns the player's cells into pairs of dots
 * and walks them breadth first. ChainFault calls it, then follows the chain dot by dot from the
 * low edge. Both rely on Ends for the geometry of a link.
 */
#include "shortest_join.h"

#include <array>
#include <deque>
#include <sstream>
#include <utility>

namespace {

// The parity tells the players apart: (1, 0) is a dot of player 1, (0, 1) one of player 2.
bool IsPlayersDot(TGridPoint p, int32_t size, int32_t player) {
    if (p.x < 0 || p.y < 0 || p.x > 2 * size || p.y > 2 * size) return false;
    return player == 1 ? p.x % 2 == 1 && p.y % 2 == 0 : p.x % 2 == 0 && p.y % 2 == 1;
}

// How far the point lies from the player's low goal edge.
int32_t Toward(TGridPoint p, int32_t player) {
    return player == 2 ? p.x : p.y;
}

// The two dots of the player beside a crossing: the ends of its link there.
std::vector<TGridPoint> Ends(TGridPoint crossing, int32_t size, int32_t player) {
    std::vector<TGridPoint> ends;
    // On an interior crossing parity leaves one opposite pair: for player 1, (3, 3) gives (3, 4)
    // then (3, 2), and (2, 2) gives (3, 2) then (1, 2).
    for (const auto [dx, dy] : std::array<TGridPoint, 4>{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}}) {
        const TGridPoint beside{crossing.x + dx, crossing.y + dy};
        if (IsPlayersDot(beside, size, player)) ends.push_back(beside);
    }
    return ends;
}

std::string Name(TGridPoint p) {
    std::ostringstream name;
    name << '(' << p.x << ", " << p.y << ')';
    return name.str();
}

} // namespace

std::optional<int32_t> FewestLinksToJoin(const TBoardGrid& board, int32_t size, int32_t player) {
    // Every link of the player on the board, as the pair of dots it joins.
    std::vector<std::pair<TGridPoint, TGridPoint>> links;
    for (int32_t x = 0; x <= 2 * size; ++x)
        for (int32_t y = 0; y <= 2 * size; ++y)
            if (IsCrossing({x, y}) && Cell(board, x, y) == player) {
                const std::vector<TGridPoint> ends = Ends({x, y}, size, player);
                // A corner has only one of the player's dots beside it, so it joins nothing.
                if (ends.size() == 2) links.emplace_back(ends[0], ends[1]);
            }
    // -1 marks a dot not reached yet, since 0 is a real count on the low edge.
    TBoardGrid linksTo{};
    for (auto& column : linksTo) column.fill(-1);
    std::deque<TGridPoint> todo;
    for (int32_t along = 1; along < 2 * size; along += 2) {
        const TGridPoint dot = player == 2 ? TGridPoint{0, along} : TGridPoint{along, 0};
        Cell(linksTo, dot) = 0;
        todo.push_back(dot);
    }
    while (!todo.empty()) {
        const TGridPoint dot = todo.front();
        todo.pop_front();
        // Dots leave the queue in order of rising count, so the first one on the high edge has the
        // fewest links.
        if (Toward(dot, player) == 2 * size) return Cell(linksTo, dot);
        for (const auto& [a, b] : links) {
            // other stays equal to dot when the link does not touch it, and is then skipped.
            const TGridPoint other = a == dot ? b : b == dot ? a : dot;
            if (other == dot || Cell(linksTo, other) >= 0) continue;
            Cell(linksTo, other) = Cell(linksTo, dot) + 1;
            todo.push_back(other);
        }
    }
    return std::nullopt;
}

std::string ChainFault(const TBoardGrid& board, int32_t size, int32_t player,
                       const std::vector<TGridPoint>& chain) {
    const std::optional<int32_t> fewest = FewestLinksToJoin(board, size, player);
    if (!fewest) return chain.empty() ? "" : "a chain where the edges are not joined";
    if (chain.empty()) return "no chain where the edges are joined";
    TBoardGrid seen{};
    std::optional<TGridPoint> dot;
    for (const TGridPoint link : Ends(chain.front(), size, player))
        if (Toward(link, player) == 0) dot = link;
    if (!dot) return "the first link " + Name(chain.front()) + " is off the low edge";
    // The start is marked too, so that a chain coming back to it is caught.
    Cell(seen, *dot) = 1;
    for (const TGridPoint link : chain) {
        // The interior test goes first: it keeps Cell from being asked about a point off the board
        // and ensures the two ends read below.
        if (!IsInteriorCrossing(link, size) || Cell(board, link) != player)
            return Name(link) + " is no link of the player inside the border";
        const std::vector<TGridPoint> ends = Ends(link, size, player);
        if (ends[0] != *dot && ends[1] != *dot)
            return Name(link) + " does not go on from " + Name(*dot);
        // Crosses to the link's far end: at size 3 red's (1, 1), (1, 3), (1, 5) lead from (1, 0)
        // through (1, 2) and (1, 4) to (1, 6), on the high edge.
        dot = ends[0] == *dot ? ends[1] : ends[0];
        if (Cell(seen, *dot) != 0) return Name(*dot) + " comes twice";
        Cell(seen, *dot) = 1;
    }
    if (Toward(*dot, player) != 2 * size) return "the last link ends off the high edge";
    if (static_cast<int32_t>(chain.size()) != *fewest) {
        std::ostringstream fault;
        fault << chain.size() << " links where " << *fewest << " join the edges";
        return fault.str();
    }
    return "";
}
