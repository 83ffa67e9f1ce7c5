#include "window/board/keyboard_cursor.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr std::array Keys{TCursorKey::Left, TCursorKey::Right, TCursorKey::Up, TCursorKey::Down};

bool OnLattice(TGridPoint p, int32_t size) {
    return IsCrossing(p) && p.x >= 0 && p.y >= 0 && p.x <= 2 * size && p.y <= 2 * size;
}

// Every cursor a person can reach on the board: each crossing with each column kept by it.
std::vector<TKeyboardCursor> ReachableCursors(int32_t size) {
    std::vector<TKeyboardCursor> todo{CentreCursor(size)};
    std::set<std::pair<std::pair<int32_t, int32_t>, int32_t>> seen;
    std::vector<TKeyboardCursor> all;
    while (!todo.empty()) {
        const TKeyboardCursor c = todo.back();
        todo.pop_back();
        if (!seen.insert({{c.at.x, c.at.y}, c.column}).second) continue;
        all.push_back(c);
        for (const TCursorKey key : Keys) todo.push_back(MoveCursor(c, key, size));
    }
    return all;
}

std::string Text(TKeyboardCursor c) {
    std::ostringstream text;
    text << "(" << c.at.x << ", " << c.at.y << ") column " << c.column;
    return text.str();
}

class CursorOnEachBoard : public testing::TestWithParam<int32_t> {};

TEST_P(CursorOnEachBoard, StaysOnTheLatticeAndReachesEveryCrossing) {
    const int32_t n = GetParam();
    std::set<std::pair<int32_t, int32_t>> reached;
    for (const TKeyboardCursor c : ReachableCursors(n)) {
        ASSERT_TRUE(OnLattice(c.at, n)) << Text(c);
        ASSERT_LE(std::abs(c.at.x - c.column), 1) << Text(c);
        reached.insert({c.at.x, c.at.y});
    }
    // Border crossings and corners included: (N + 1)^2 + N^2 crossings.
    EXPECT_EQ(reached.size(), std::size_t((n + 1) * (n + 1) + n * n));
}

TEST_P(CursorOnEachBoard, EachKeyStepsOnceOrStaysAtTheEdge) {
    const int32_t n = GetParam();
    for (const TKeyboardCursor c : ReachableCursors(n)) {
        const auto [x, y] = c.at;
        const TKeyboardCursor left = MoveCursor(c, TCursorKey::Left, n);
        const TKeyboardCursor right = MoveCursor(c, TCursorKey::Right, n);
        EXPECT_EQ(left, x - 2 >= 0 ? CursorOn({x - 2, y}) : c) << Text(c);
        EXPECT_EQ(right, x + 2 <= 2 * n ? CursorOn({x + 2, y}) : c) << Text(c);

        for (const auto& [key, back, dy] : {std::tuple{TCursorKey::Up, TCursorKey::Down, -1},
                                            std::tuple{TCursorKey::Down, TCursorKey::Up, 1}}) {
            const TKeyboardCursor moved = MoveCursor(c, key, n);
            if (y + dy < 0 || y + dy > 2 * n) {
                EXPECT_EQ(moved, c) << Text(c);
                continue;
            }
            EXPECT_EQ(moved.at.y, y + dy) << Text(c);
            EXPECT_EQ(moved.column, c.column) << Text(c);
            EXPECT_EQ(std::abs(moved.at.x - x), 1) << Text(c);
            EXPECT_EQ(MoveCursor(moved, back, n), c) << "there and back from " << Text(c);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CursorOnEachBoard, testing::Range(MinBoardSize, MaxBoardSize + 1),
                         [](const testing::TestParamInfo<int32_t>& size) {
                             return "Size" + std::to_string(size.param);
                         });

TEST(KeyboardCursor, RepeatedUpAndDownStayByTheColumn) {
    struct TCase {
        int32_t size;
        TKeyboardCursor start;
        TCursorKey key;
        std::vector<TGridPoint> path; // the crossings after each press, the last one repeated
    };
    const TCase cases[] = {
        {3, CentreCursor(3), TCursorKey::Up, {{4, 2}, {3, 1}, {4, 0}, {4, 0}}},
        {3, CentreCursor(3), TCursorKey::Down, {{4, 4}, {3, 5}, {4, 6}, {4, 6}}},
        {4, CentreCursor(4), TCursorKey::Up, {{5, 3}, {4, 2}, {5, 1}, {4, 0}, {4, 0}}},
        // The right edge: the crossing left of the column.
        {3, CursorOn({6, 2}), TCursorKey::Down, {{5, 3}, {6, 4}, {5, 5}, {6, 6}, {6, 6}}},
        // The left edge column 0, and column 1 whose neighbour rows hold 0 and 2.
        {3, CursorOn({0, 2}), TCursorKey::Up, {{1, 1}, {0, 0}, {0, 0}}},
        {10, CursorOn({1, 1}), TCursorKey::Down, {{2, 2}, {1, 3}, {2, 4}}},
        {10, CursorOn({19, 19}), TCursorKey::Down, {{20, 20}, {20, 20}}},
    };
    for (const TCase& c : cases) {
        TKeyboardCursor cursor = c.start;
        for (const TGridPoint expected : c.path) {
            cursor = MoveCursor(cursor, c.key, c.size);
            EXPECT_EQ(cursor.at, expected) << "size " << c.size << " from " << Text(c.start);
            EXPECT_EQ(cursor.column, c.start.column);
        }
    }
}

TEST(KeyboardCursor, LeftAndRightTakeTheNewColumn) {
    // Up from (5, 5) at size 5 goes to (6, 4); Left there takes column 4, so Down goes to (5, 5).
    TKeyboardCursor cursor = MoveCursor(CentreCursor(5), TCursorKey::Up, 5);
    ASSERT_EQ(cursor.at, (TGridPoint{6, 4}));
    cursor = MoveCursor(cursor, TCursorKey::Left, 5);
    EXPECT_EQ(cursor, CursorOn({4, 4}));
    EXPECT_EQ(MoveCursor(cursor, TCursorKey::Down, 5).at, (TGridPoint{5, 5}));
}

} // namespace
