#include "game_tree.h"

#include "flood_fill.h"

#include <stdexcept>

namespace {
constexpr int BlueShift = 31;
constexpr int PlayerShift = 62;
} // namespace

TGameTreeSearch::TGameTreeSearch(int32_t size) : size_(size) {
    for (int32_t x = 1; x < 2 * size; ++x)
        for (int32_t y = 1; y < 2 * size; ++y)
            if ((x + y) % 2 == 0) crossings_.push_back({x, y});
    if (crossings_.size() > BlueShift) throw std::length_error("board too large to search");
}

uint64_t TGameTreeSearch::Key(const TBoardGrid& board, int32_t player) const {
    uint64_t key = player == 2 ? uint64_t{1} << PlayerShift : 0;
    for (std::size_t i = 0; i < crossings_.size(); ++i) {
        const int32_t cell = Cell(board, crossings_[i]);
        if (cell == 1) key |= uint64_t{1} << i;
        if (cell == 2) key |= uint64_t{1} << (i + BlueShift);
    }
    return key;
}

bool TGameTreeSearch::MoverWins(TBoardGrid& board, int32_t player) {
    const uint64_t key = Key(board, player);
    if (const auto known = known_.find(key); known != known_.end()) return known->second;
    bool wins = false;
    for (const TGridPoint c : crossings_) {
        if (Cell(board, c) != 0) continue;
        Cell(board, c) = player;
        wins = JoinsGoalEdges(board, size_, player) || !MoverWins(board, 3 - player);
        Cell(board, c) = 0;
        if (wins) break;
    }
    known_.emplace(key, wins);
    return wins;
}

TSearched TGameTreeSearch::Solve(const TBoardGrid& board, int32_t player) {
    TBoardGrid work = board;
    TSearched searched;
    for (const TGridPoint c : crossings_) {
        if (Cell(work, c) != 0) continue;
        Cell(work, c) = player;
        if (JoinsGoalEdges(work, size_, player) || !MoverWins(work, 3 - player))
            searched.winningMoves.push_back(c);
        Cell(work, c) = 0;
    }
    searched.winner = searched.winningMoves.empty() ? 3 - player : player;
    return searched;
}
