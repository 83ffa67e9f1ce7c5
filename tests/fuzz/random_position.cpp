/*
 * Turns raw bytes into a position and checks two things on it: the move choice, which must leave
 * the board alone and pick a free crossing, and the connection test, which must agree with a flood
 * fill. The leading bytes set size, strength, player and random state, in that order, and the rest
 * fill the crossings.
 */
#include "random_position.h"

#include "computer/move_choice.h"
#include "flood_fill.h"
#include "rules/connection.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Bytes {
    const uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    // Reads past the end give 0, so a short or empty input still makes a complete position.
    uint8_t next() { return at < size ? data[at++] : 0; }
};

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

} // namespace

void CheckRandomPosition(const uint8_t* data, std::size_t size, TKernel kernel) {
    Bytes in{data, size};
    const int32_t n = MinBoardSize + in.next() % (MaxBoardSize - MinBoardSize + 1);
    // A byte of 244 gives strength 4, 249 gives 500 + 4 * 875 = 4000, and 250 upwards gives -1.
    const uint8_t s = in.next();
    // Mostly cheap strengths, now and then the control's full range or a negative one.
    const int32_t strength = s < 245 ? s % 40 : s < 250 ? 500 + (s - 245) * 875 : -1;
    const int32_t player = 1 + in.next() % 2;
    uint32_t randomState = in.next() * 16777619u;

    TBoardGrid board;
    InitBoard(board, n);
    bool anyFree = false;
    for (int32_t x = 1; x < 2 * n; ++x) {
        for (int32_t y = 1; y < 2 * n; ++y) {
            if (!IsCrossing({x, y})) continue;
            Cell(board, x, y) = in.next() % 3;
            anyFree = anyFree || Cell(board, x, y) == Free;
        }
    }

    const TBoardGrid before = board;
    const TGridPoint choice = ChooseMove(board, n, player, strength, randomState, kernel);
    Require(board == before, "the move choice changed the position");
    if (anyFree)
        Require(IsInteriorCrossing(choice, n) && Cell(board, choice) == Free,
                "the choice is not a free interior crossing");
    else
        Require(choice == TGridPoint{-1, -1}, "a choice on a full board");

    // Dots on the border are tested too, hence 0 to 2 * n, where the filling loop stops short of
    // both ends.
    for (int32_t p = 1; p <= 2; ++p) {
        for (int32_t x = 0; x <= 2 * n; ++x) {
            for (int32_t y = 0; y <= 2 * n; ++y) {
                // Player 1's dots have x odd, player 2's x even.
                if (IsCrossing({x, y}) || (x % 2 == 1) != (p == 1)) continue;
                const TEdgesReached reached = FloodFill(board, n, {{x, y}}, p);
                Require(HasConnected(board, n, {x, y}, p) == (reached.low && reached.high),
                        "the connection test disagrees with a flood fill");
            }
        }
    }
}
