#pragma once

#include "rules/board.h"

struct TLinkEnds {
    TGridPoint first;  // the left end of a horizontal link, the upper end of a vertical one
    TGridPoint second; // its x is -1 when the point is not a crossing
};

// The two dots that the player's link on the point joins. The board is not read and the
// lattice bounds are not checked.
constexpr TLinkEnds LinkEnds(TGridPoint point, int32_t player) {
    const auto [x, y] = point;
    // C++ remainder takes the sign of the dividend, so a negative odd x gives -1 here.
    const bool horizontal = (player == 1 && y % 2 == 0) || (player == 2 && x % 2 == 1);
    TLinkEnds ends =
        horizontal ? TLinkEnds{{x - 1, y}, {x + 1, y}} : TLinkEnds{{x, y - 1}, {x, y + 1}};
    if ((y > x ? y - x : x - y) % 2 == 1) ends.second.x = -1;
    return ends;
}
