/*
 * Walks from the start dots along one player's links and notes which of the two goal edges it
 * meets. JoinsGoalEdges starts it from the whole low edge and asks for the high one.
 */
#include "flood_fill.h"

#include <array>

TEdgesReached FloodFill(const TBoardGrid& board, int32_t size,
                        const std::vector<TGridPoint>& starts, int32_t player) {
    TBoardGrid seen{};
    std::vector<TGridPoint> todo = starts;
    for (const TGridPoint d : todo) Cell(seen, d) = 1;
    TEdgesReached reached;
    while (!todo.empty()) {
        const TGridPoint d = todo.back();
        todo.pop_back();
        const int32_t toward = player == 2 ? d.x : d.y;
        reached.low = reached.low || toward == 0;
        reached.high = reached.high || toward == 2 * size;
        for (const auto [dx, dy] : std::array<TGridPoint, 4>{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}}) {
            const TGridPoint next{d.x + 2 * dx, d.y + 2 * dy};
            if (next.x < 0 || next.y < 0 || next.x > 2 * size || next.y > 2 * size) continue;
            // Neighbouring dots lie two apart with a crossing between them: from (1, 0) the step
            // (0, 1) tests crossing (1, 1) and leads to dot (1, 2).
            if (Cell(board, d.x + dx, d.y + dy) != player || Cell(seen, next) != 0) continue;
            Cell(seen, next) = 1;
            todo.push_back(next);
        }
    }
    return reached;
}

bool JoinsGoalEdges(const TBoardGrid& board, int32_t size, int32_t player) {
    std::vector<TGridPoint> lowEdge;
    for (int32_t i = 1; i < 2 * size; i += 2)
        lowEdge.push_back(player == 2 ? TGridPoint{0, i} : TGridPoint{i, 0});
    return FloodFill(board, size, lowEdge, player).high;
}
