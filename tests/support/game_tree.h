#pragma once

#include "rules/board.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct TSearched {
    int32_t winner = 0;
    std::vector<TGridPoint> winningMoves; // by x then y
};

// Perfect play found by searching the whole game tree: the player to move wins when one of its
// moves joins its goal edges or leaves the opponent to move in a lost position. Each position is
// searched once, remembered by the links on the interior crossings and the player to move, and a
// move that joins is found with the tests' own flood fill. The tree grows as three to the power
// of the free crossings, so it serves small boards and late positions only.
class TGameTreeSearch {
  public:
    explicit TGameTreeSearch(int32_t size);
    // The position must have no winner.
    TSearched Solve(const TBoardGrid& board, int32_t player);
    std::size_t Remembered() const { return known_.size(); }

  private:
    bool MoverWins(TBoardGrid& board, int32_t player);
    uint64_t Key(const TBoardGrid& board, int32_t player) const;

    int32_t size_;
    std::vector<TGridPoint> crossings_;
    std::unordered_map<uint64_t, bool> known_;
};
