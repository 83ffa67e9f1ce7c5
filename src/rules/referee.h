#pragma once

#include "rules/board.h"
#include "rules/connection.h"
#include "rules/link_geometry.h"

enum class TMoveOutcome { NotPlaced, Won, TurnPassed };

// The referee's part of a move: places the player's link on the point if it is a free interior
// crossing (any other point, such as the choice (-1, -1) of a full board, places nothing), calls
// placed() once the link stands on the board, tests whether it joins the player's goal edges
// from the link's first end and, unless it does, passes the turn. Only the new link can have
// made a chain, and it joins its two ends, so its first end reaches the whole chain.
template <class Placed>
TMoveOutcome RefereeMove(TBoardGrid& board, int32_t size, TGridPoint point, int32_t& player,
                         Placed&& placed) {
    if (!IsInteriorCrossing(point, size) || Cell(board, point) != Free)
        return TMoveOutcome::NotPlaced;
    Cell(board, point) = player;
    placed();
    if (HasConnected(board, size, LinkEnds(point, player).first, player)) return TMoveOutcome::Won;
    player = Opponent(player);
    return TMoveOutcome::TurnPassed;
}

inline TMoveOutcome RefereeMove(TBoardGrid& board, int32_t size, TGridPoint point,
                                int32_t& player) {
    return RefereeMove(board, size, point, player, [] {});
}
