/*
 * Builds a row, then a column, digit by digit in the same typed_; Complete() takes the number for
 * the row while row_ is unset, and otherwise ends the entry with the point.
 */
#include "window/board/coordinate_entry.h"

namespace {

constexpr int32_t Base = 10;

} // namespace

TCoordinateEntry::TResult TCoordinateEntry::Begin(int32_t size) {
    active_ = true;
    points_ = 2 * size + 1;
    row_.reset();
    typed_ = 0;
    return Asked();
}

TCoordinateEntry::TResult TCoordinateEntry::Asked() const {
    if (row_) return {TStep::Column, *row_, std::nullopt};
    return {TStep::Row, 0, std::nullopt};
}

TCoordinateEntry::TResult TCoordinateEntry::Digit(int32_t digit) {
    if (!active_) return Asked();
    typed_ = typed_ * Base + digit;
    // A leading 0 is refused at once. Only the digits are cleared, row_ stays: at size 10, 2 then
    // 5 makes 25, over 21.
    if (typed_ == 0 || typed_ > points_) {
        const int32_t refused = typed_;
        typed_ = 0;
        return {TStep::OutOfBoard, refused, std::nullopt};
    }
    // A further digit would leave the board: the number is whole.
    if (typed_ * Base > points_) return Complete();
    return {TStep::Typing, typed_, std::nullopt};
}

TCoordinateEntry::TResult TCoordinateEntry::EndNumber() {
    if (!active_ || typed_ == 0) return Asked();
    return Complete();
}

TCoordinateEntry::TResult TCoordinateEntry::Complete() {
    const int32_t number = typed_;
    typed_ = 0;
    if (!row_) {
        row_ = number;
        return Asked();
    }
    // Counted from 0 now, column first: row 12, column 5 gives (4, 11).
    active_ = false;
    return {TStep::Reached, *row_, TGridPoint{number - 1, *row_ - 1}};
}
