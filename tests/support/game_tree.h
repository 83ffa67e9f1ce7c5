#pragma once

#include "rules/board.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct TSearched {
    int32_t winner = 0;
    std::vector<TGridPoint> winningMoves; // by x then y
};

// Perfect play found by searching the whole game tree: the player to move wins when one of its
// moves joins its goal edges or leaves the opponent to move in a lost position. Each position is
// searched once, remembered by the links on the interior crossings and the player to move. The
// search has its own geometry of links and its own flood fill over the dots, apart from the
// program's. The tree grows as three to the power of the free crossings, so it serves small
// boards and late positions only.
class TGameTreeSearch {
  public:
    explicit TGameTreeSearch(int32_t size);
    // The position must have no winner.
    TSearched Solve(const TBoardGrid& board, int32_t player);
    std::size_t Remembered() const { return known_.size(); }

  private:
    // The links of each player on the interior crossings, one bit a crossing.
    using TLinks = std::array<uint32_t, 2>;
    bool MoverWins(TLinks links, int32_t player);
    // Whether the player's links join its goal edges.
    bool Joins(uint32_t links, int32_t player) const;

    int32_t size_;
    std::vector<TGridPoint> crossings_;
    // For each player and crossing, the two dots its link there joins, one bit each; and the
    // dots of the player's goal edges.
    std::array<std::vector<std::array<int32_t, 2>>, 2> ends_;
    std::array<uint64_t, 2> lowEdge_{};
    std::array<uint64_t, 2> highEdge_{};
    std::unordered_map<uint64_t, bool> known_;
};
