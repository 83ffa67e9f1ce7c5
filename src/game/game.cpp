/*
 * Keeps the state of one game and undoes its moves; choosing a move is left to functions handed
 * the board, size, player to move and generator state. Placing happens in the header's templates,
 * which fill the history that taking back moves over to the redo list. A game must be started
 * first, since until then no move is placed.
 */
#include "game/game.h"

#include "computer/move_choice.h"
#include "computer/perfect_choice.h"
#include "rules/connection.h"

TGame::TGame(uint32_t randomState) : randomState_(randomState) {
    InitBoard(board_, size_);
}

void TGame::Start(int32_t size) {
    size_ = size;
    player_ = RedPlayer;
    status_ = TGameStatus::Playing;
    history_.clear();
    redo_.clear();
    // The constructor leaves positionRandom_ at 0, so without this, taking back the first move
    // would restore 0 instead of the seed.
    positionRandom_ = randomState_;
    InitBoard(board_, size_);
}

std::vector<TGridPoint> TGame::TakeBack(const TIsComputer& isComputer) {
    std::vector<TGridPoint> takenBack;
    if (status_ == TGameStatus::NoGame) return takenBack;
    // The first pass ignores who is to move. With player 2 the computer, taking back its reply
    // leaves it to move, so player 1's move comes off too.
    while (!history_.empty() && (takenBack.empty() || isComputer(player_))) {
        const TPlayed last = history_.back();
        history_.pop_back();
        // The mover's link comes off; a winning move left the winner to move.
        player_ = Cell(board_, last.point);
        // Cleared only once the mover has been read from it.
        Cell(board_, last.point) = Free;
        randomState_ = positionRandom_ = last.randomBefore;
        status_ = TGameStatus::Playing;
        // The earliest move taken back ends up last, where redo picks first.
        redo_.push_back(last);
        takenBack.push_back(last.point);
    }
    return takenBack;
}

std::optional<TGridPoint> TGame::NextRedo() const {
    if (redo_.empty()) return std::nullopt;
    return redo_.back().point;
}

void TGame::Abandon() {
    if (status_ == TGameStatus::Playing) status_ = TGameStatus::NoGame;
}

TGridPoint TGame::ComputerChoice(int32_t strength, TKernel kernel) {
    return ChooseMove(board_, size_, player_, strength, randomState_, kernel);
}

TGridPoint TGame::PerfectChoice(TPerfectChoice& perfect, int32_t strength, TKernel kernel) {
    return perfect.Choose(board_, size_, player_, strength, randomState_, kernel);
}

TGridPoint TGame::Hint(int32_t strength) const {
    uint32_t copy = randomState_;
    return ChooseMove(board_, size_, player_, strength, copy);
}

THint TGame::PerfectHint(TPerfectChoice& perfect, int32_t strength) const {
    uint32_t copy = randomState_;
    const TGridPoint crossing = perfect.Choose(board_, size_, player_, strength, copy);
    return {crossing, perfect.Winner(board_, size_, player_) == player_};
}

std::optional<int32_t> TGame::Winner() const {
    if (status_ != TGameStatus::Won) return std::nullopt;
    return player_;
}

std::optional<TGridPoint> TGame::LastMove() const {
    if (history_.empty()) return std::nullopt;
    return history_.back().point;
}

std::vector<TGridPoint> TGame::Moves() const {
    std::vector<TGridPoint> moves;
    moves.reserve(history_.size());
    for (const TPlayed& played : history_) moves.push_back(played.point);
    return moves;
}

bool TGame::IsFree(TGridPoint point) const {
    const int32_t last = 2 * size_;
    // Bounds come before the cell is read, so (-1, -1) gives false; size 10 allows 0 to 20.
    return point.x >= 0 && point.x <= last && point.y >= 0 && point.y <= last &&
           IsCrossing(point) && Cell(board_, point) == Free;
}

std::vector<TGridPoint> TGame::WinningChain() const {
    if (status_ != TGameStatus::Won) return {};
    return ShortestChain(board_, size_, player_);
}
