#pragma once

#include "rules/board.h"

#include <optional>

// A row and a column typed to send the cursor there: a key begins it, then the row's digits,
// then the column's, each counted from 1 at the top left as the cells are named. A number ends
// by itself once no further digit could keep it on the board (at once for "3" at size 10, whose
// rows run to 21), or on the key that ends a number; so "12" then "5" goes to row 12, column 5
// at size 10 with no other key.
class TCoordinateEntry {
  public:
    // What a key brought: the row asked for (nothing typed yet), the column asked for after the
    // row typed, a digit that a further one may follow, the number typed being outside the
    // board (typed again), or the point reached.
    enum class TStep { Row, Column, Typing, OutOfBoard, Reached };
    struct TResult {
        TStep step = TStep::Row;
        int32_t number = 0; // the row once typed; the digits typed; the number refused
        std::optional<TGridPoint> point;
        friend bool operator==(const TResult&, const TResult&) = default;
    };

    TResult Begin(int32_t size);
    bool Active() const { return active_; }
    // A digit, 0 to 9.
    TResult Digit(int32_t digit);
    // The key that ends a number; with nothing typed it asks again for the same.
    TResult EndNumber();
    void Cancel() { active_ = false; }

  private:
    TResult Asked() const;
    TResult Complete();

    bool active_ = false;
    int32_t points_ = 0; // on each row and column
    std::optional<int32_t> row_;
    int32_t typed_ = 0;
};
