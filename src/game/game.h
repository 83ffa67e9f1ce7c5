#pragma once

#include "rules/board.h"
#include "rules/referee.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

enum class TGameStatus { NoGame, Playing, Won };

// One game at a time, refereed: the board and its size, the player to move, whether a game is
// on or who won it, the moves played in order, and the generator that settles the computer's
// ties. The generator runs on from one game to the next, so a run of games is one sequence.
// Before the first game the board holds the initial position of the largest size.
class TGame {
  public:
    explicit TGame(uint32_t randomState = 0);

    // A new game of the size (3 to 10): the initial position, player 1 to move, no moves yet.
    // A game in progress is abandoned.
    void Start(int32_t size);
    // Ends the game in progress without a winner; a won game stays won.
    void Abandon();

    // Plays the link of the player to move on the point during a game: a free interior crossing
    // takes the link, placed() runs once it stands on the board, and the turn passes unless it
    // won. Anything else places nothing and leaves the turn as it is.
    template <class Placed> TMoveOutcome Play(TGridPoint point, Placed&& placed);
    TMoveOutcome Play(TGridPoint point) {
        return Play(point, [] {});
    }

    // The crossing the computer chooses for the player to move at the strength; it draws its
    // ties from the game's generator. (-1, -1) when no crossing is free.
    TGridPoint ComputerChoice(int32_t strength);

    const TBoardGrid& Board() const { return board_; }
    int32_t Size() const { return size_; }
    int32_t PlayerToMove() const { return player_; }
    TGameStatus Status() const { return status_; }
    bool InProgress() const { return status_ == TGameStatus::Playing; }
    // The winner of the game just won; none during a game or before the first one.
    std::optional<int32_t> Winner() const;
    std::optional<TGridPoint> LastMove() const;
    const std::vector<TGridPoint>& Moves() const { return moves_; }
    uint32_t RandomState() const { return randomState_; }
    // Whether the point is a crossing of this board with nothing on it.
    bool IsFree(TGridPoint point) const;

  private:
    TBoardGrid board_{};
    int32_t size_ = MaxBoardSize;
    int32_t player_ = RedPlayer;
    TGameStatus status_ = TGameStatus::NoGame;
    std::vector<TGridPoint> moves_;
    uint32_t randomState_ = 0;
};

template <class Placed> TMoveOutcome TGame::Play(TGridPoint point, Placed&& placed) {
    if (!InProgress()) return TMoveOutcome::NotPlaced;
    const TMoveOutcome outcome = RefereeMove(board_, size_, point, player_, [&] {
        moves_.push_back(point);
        std::forward<Placed>(placed)();
    });
    if (outcome == TMoveOutcome::Won) status_ = TGameStatus::Won;
    return outcome;
}
