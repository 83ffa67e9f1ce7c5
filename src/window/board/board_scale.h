#pragma once

#include "rules/board.h"

#include <cstdint>

// How large the board is drawn in the view, and where: each pixel of the board's own picture
// (20 to a lattice unit) becomes halves / 2 pixels of the view, a whole or half number, and the
// board's pixel (0, 0) lies at the view's pixel (left, top). Lattice points, 20 of the board's
// pixels apart, land on whole pixels of the view at every such scale. The default is the board
// drawn as it is: one pixel for one, from the view's top-left corner.
struct TBoardScale {
    int32_t halves = 2;
    int32_t left = 0;
    int32_t top = 0;

    friend bool operator==(TBoardScale, TBoardScale) = default;

    // The view's column and row of the board's own; exact for the pixels of lattice points.
    int32_t ViewX(int32_t x) const { return left + Scaled(x); }
    int32_t ViewY(int32_t y) const { return top + Scaled(y); }
    // A length of the board's pixels in the view's, a half rounded up.
    int32_t Length(int32_t length) const { return (length * halves + 1) / 2; }
    // A line or a dot of the given width in the board's pixels becomes one of 2 * reach + 1
    // pixels in the view, centred on its middle pixel: odd, so that it has one.
    int32_t Reach(int32_t width) const { return width * halves / 4; }
    // The crossing under the view's pixel: the pointer mapping applied to the board's own
    // point under it, taken exactly rather than rounded to one of the board's pixels.
    TGridPoint CrossingAt(int32_t x, int32_t y) const;

  private:
    int32_t Scaled(int32_t pixels) const;
};

// The largest scale that is whole or a half, up to 8, at which a board of the size, with what
// is drawn beyond its outer lines, fits a view of width by height pixels; centred in it. One
// pixel for one, from the corner, where even that does not fit.
TBoardScale FittingScale(int32_t size, int32_t width, int32_t height);
