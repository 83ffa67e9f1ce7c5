#include "window/board/coordinate_entry.h"
#include "window/board/keyboard_cursor.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::array Keys{TCursorKey::Left, TCursorKey::Right, TCursorKey::Up, TCursorKey::Down};

// Each key steps one point in its direction, or stays at the edge; the opposite key comes back.
void ExpectStepsFrom(TKeyboardCursor c, int32_t n) {
    const int32_t last = 2 * n;
    const auto [x, y] = c.at;
    const std::array<TGridPoint, 4> expected{{{std::max(x - 1, 0), y},
                                              {std::min(x + 1, last), y},
                                              {x, std::max(y - 1, 0)},
                                              {x, std::min(y + 1, last)}}};
    const std::array<TCursorKey, 4> back{TCursorKey::Right, TCursorKey::Left, TCursorKey::Down,
                                         TCursorKey::Up};
    for (std::size_t k = 0; k < Keys.size(); ++k) {
        const TKeyboardCursor moved = MoveCursor(c, Keys[k], n);
        EXPECT_EQ(moved.at, expected[k]) << "(" << x << ", " << y << ") key " << k;
        if (moved != c) {
            EXPECT_EQ(MoveCursor(moved, back[k], n), c);
        }
    }
}

class CursorOnEachBoard : public testing::TestWithParam<int32_t> {};

// From anywhere the keys step as above, and so every point of the lattice, dot or crossing, is
// reached.
TEST_P(CursorOnEachBoard, StepsOnePointAndReachesEveryPoint) {
    const int32_t n = GetParam();
    const int32_t last = 2 * n;
    std::set<std::pair<int32_t, int32_t>> reached;
    std::vector<TKeyboardCursor> todo{CentreCursor(n)};
    while (!todo.empty()) {
        const TKeyboardCursor c = todo.back();
        todo.pop_back();
        if (!reached.insert({c.at.x, c.at.y}).second) continue;
        ASSERT_TRUE(c.at.x >= 0 && c.at.y >= 0 && c.at.x <= last && c.at.y <= last);
        ExpectStepsFrom(c, n);
        for (const TCursorKey key : Keys) todo.push_back(MoveCursor(c, key, n));
    }
    EXPECT_EQ(reached.size(), std::size_t((last + 1) * (last + 1)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CursorOnEachBoard, testing::Range(MinBoardSize, MaxBoardSize + 1),
                         [](const testing::TestParamInfo<int32_t>& size) {
                             return "Size" + std::to_string(size.param);
                         });

// Down three times from the centre keeps the column: no zigzag between crossings and dots.
TEST(KeyboardCursor, DownKeepsTheColumn) {
    TKeyboardCursor cursor = CentreCursor(10);
    for (const int32_t y : {11, 12, 13}) {
        cursor = MoveCursor(cursor, TCursorKey::Down, 10);
        EXPECT_EQ(cursor.at, (TGridPoint{10, y}));
    }
}

// Row and column typed: digits, the key that ends a number, and numbers off the board.
TEST(CoordinateEntry, TypedRowAndColumn) {
    using TStep = TCoordinateEntry::TStep;
    struct TCase {
        int32_t size;
        std::vector<int32_t> keys; // digits, or -1 for the key that ends a number
        TCoordinateEntry::TResult last;
    };
    const std::vector<TCase> cases{
        // At size 10 rows run to 21: "3" is whole at once, "1" waits for another digit.
        {10, {3, 5}, {TStep::Reached, 3, TGridPoint{4, 2}}},
        {10, {1, 2, 1, 0}, {TStep::Reached, 12, TGridPoint{9, 11}}},
        {10, {1, -1, 2, 1}, {TStep::Reached, 1, TGridPoint{20, 0}}},
        {10, {1, 2}, {TStep::Column, 12, std::nullopt}},
        {10, {1}, {TStep::Typing, 1, std::nullopt}},
        {10, {2, 2}, {TStep::OutOfBoard, 22, std::nullopt}},
        {10, {0}, {TStep::OutOfBoard, 0, std::nullopt}},
        // After a number refused the same one is typed again.
        {10, {2, 5, 4, 7}, {TStep::Reached, 4, TGridPoint{6, 3}}},
        {10, {-1}, {TStep::Row, 0, std::nullopt}},
        // At size 3 rows run to 7: every digit is whole.
        {3, {7, 1}, {TStep::Reached, 7, TGridPoint{0, 6}}},
        {3, {8}, {TStep::OutOfBoard, 8, std::nullopt}},
    };
    for (const TCase& c : cases) {
        TCoordinateEntry entry;
        EXPECT_EQ(entry.Begin(c.size).step, TStep::Row);
        TCoordinateEntry::TResult result;
        for (const int32_t key : c.keys) result = key < 0 ? entry.EndNumber() : entry.Digit(key);
        EXPECT_EQ(result, c.last) << "size " << c.size << ", " << c.keys.size() << " keys";
        EXPECT_EQ(entry.Active(), c.last.step != TStep::Reached);
    }
}

} // namespace
