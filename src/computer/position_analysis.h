#pragma once

#include "computer/two_forests.h"
#include "rules/board.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What perfect play makes of a position with a player to move: the side that wins when both
// sides play perfectly from here, and every move of the player to move that keeps a win for it,
// by x then y (none when it loses). A position where a player has joined its goal edges is won
// by that player, with no move to play.
struct TPerfectPlay {
    int32_t winner = 0;
    std::vector<TGridPoint> winningMoves;
};

// Analyses positions exactly. Each crossing is an edge of both players' graphs of dots: a link
// of the player contracts it in that player's graph, a link of the opponent deletes it. So the
// game is the switching game on either graph, whose solution is known: the player not to move
// wins exactly when its graph, its goal edges each one vertex, holds two edge-disjoint trees on
// one vertex set that holds both goal edges; a move wins exactly when, played, it gives its
// player such trees.
// The analyser keeps each player's graph with its two forests from one question to the next: a
// position reached from the last one asked about by links placed is brought up to date by
// mending the forests, any other (a move taken back, a new game) is built afresh.
class TPositionAnalyser {
  public:
    // The winner with perfect play and every winning move.
    TPerfectPlay Analyse(const TBoardGrid& board, int32_t size, int32_t player);
    // The winner alone, which costs less.
    int32_t Winner(const TBoardGrid& board, int32_t size, int32_t player);

  private:
    // One player's graph: vertices the player's dots joined by its links, edges the free
    // crossings, numbered as the crossings of the board's interior, by x then y.
    struct TGraph {
        TBoardGrid board{}; // the position the graph stands for
        int32_t size = 0;
        TTwoForests forests;
        int32_t low = 0;  // a vertex on the player's low goal edge
        int32_t high = 0; // and on its high goal edge
    };
    // The player's graph brought up to the position.
    TGraph& GraphFor(const TBoardGrid& board, int32_t size, int32_t player);

    std::array<std::optional<TGraph>, 2> graphs_;
};

// One position analysed on its own.
TPerfectPlay AnalysePosition(const TBoardGrid& board, int32_t size, int32_t player);
