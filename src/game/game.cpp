#include "game/game.h"

#include "computer/move_choice.h"

TGame::TGame(uint32_t randomState) : randomState_(randomState) {
    InitBoard(board_, size_);
}

void TGame::Start(int32_t size) {
    size_ = size;
    player_ = RedPlayer;
    status_ = TGameStatus::Playing;
    moves_.clear();
    InitBoard(board_, size_);
}

void TGame::Abandon() {
    if (status_ == TGameStatus::Playing) status_ = TGameStatus::NoGame;
}

TGridPoint TGame::ComputerChoice(int32_t strength) {
    return ChooseMove(board_, size_, player_, strength, randomState_);
}

std::optional<int32_t> TGame::Winner() const {
    if (status_ != TGameStatus::Won) return std::nullopt;
    return player_;
}

std::optional<TGridPoint> TGame::LastMove() const {
    if (moves_.empty()) return std::nullopt;
    return moves_.back();
}

bool TGame::IsFree(TGridPoint point) const {
    const int32_t last = 2 * size_;
    return point.x >= 0 && point.x <= last && point.y >= 0 && point.y <= last &&
           IsCrossing(point) && Cell(board_, point) == Free;
}
