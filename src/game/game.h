#pragma once

#include "computer/kernel.h"
#include "rules/board.h"
#include "rules/referee.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TPerfectChoice;

enum class TGameStatus { NoGame, Playing, Won };

// A move suggested to the player to move, and whether it wins with perfect play from there.
struct THint {
    TGridPoint crossing;
    bool winning = false;
};

// One game at a time, refereed: the board and its size, the player to move, whether a game is
// on or who won it, the moves played in order, and the generator that settles the computer's
// ties. The generator runs on from one game to the next, so a run of games is one sequence.
// Before the first game the board holds the initial position of the largest size.
// Moves can be taken back and played again; each keeps the generator state of the position
// before it and after it, so a position taken back to draws as it did when first reached.
class TGame {
  public:
    // Whether a player is played by the computer: taking back and playing again stop at a
    // position where a person is to move.
    using TIsComputer = std::function<bool(int32_t player)>;

    explicit TGame(uint32_t randomState = 0);

    // A new game of the size (3 to 10): the initial position, player 1 to move, no moves yet,
    // nothing to play again. A game in progress is abandoned.
    void Start(int32_t size);
    // Ends the game in progress without a winner; a won game stays won.
    void Abandon();

    // Plays the link of the player to move on the point during a game: a free interior crossing
    // takes the link, placed() runs once it stands on the board, and the turn passes unless it
    // won. A move placed forgets the moves that could be played again. Anything else places
    // nothing and leaves the turn as it is.
    template <class Placed> TMoveOutcome Play(TGridPoint point, Placed&& placed);
    TMoveOutcome Play(TGridPoint point) {
        return Play(point, [] {});
    }

    // During a game or once it is won: takes back the newest move, then on until a person is to
    // move or the game's start is reached. The board, the player to move and the generator are
    // as they were in that position, and the game is in progress. Returns the moves taken back,
    // newest first; none when there is no move or no game.
    std::vector<TGridPoint> TakeBack(const TIsComputer& isComputer);
    // The newest move taken back, to be played again next; none when a move was played since.
    std::optional<TGridPoint> NextRedo() const;
    // Plays the next move taken back again through the referee, as Play does, and puts the
    // generator where it was after that move; the other moves taken back are kept.
    template <class Placed> TMoveOutcome Redo(Placed&& placed);
    // Plays again the moves taken back up to a position where a person is to move, a win, or
    // the last of them: placed() runs as each link stands on the board, moved(outcome) once each
    // move is over. Returns the outcome of the last one played.
    template <class Placed, class Moved>
    TMoveOutcome RedoGroup(const TIsComputer& isComputer, Placed&& placed, Moved&& moved);
    TMoveOutcome RedoGroup(const TIsComputer& isComputer) {
        return RedoGroup(
            isComputer, [] {}, [](TMoveOutcome) {});
    }

    // The crossing the computer chooses for the player to move at the strength; it draws its
    // ties from the game's generator. (-1, -1) when no crossing is free. Every kernel makes the
    // same choice.
    TGridPoint ComputerChoice(int32_t strength, TKernel kernel = FastestKernel());
    // The choice of the computer that never lets a won game go, for the player to move, drawn
    // from the game's generator in the same way.
    TGridPoint PerfectChoice(TPerfectChoice& perfect, int32_t strength,
                             TKernel kernel = FastestKernel());
    // The same choice drawn from a copy of the generator, which stays where it is.
    TGridPoint Hint(int32_t strength) const;
    // The perfect computer's choice drawn from a copy of the generator: a winning move when the
    // player to move has one, else the usual choice, as Hint gives it.
    THint PerfectHint(TPerfectChoice& perfect, int32_t strength) const;

    const TBoardGrid& Board() const { return board_; }
    int32_t Size() const { return size_; }
    int32_t PlayerToMove() const { return player_; }
    TGameStatus Status() const { return status_; }
    bool InProgress() const { return status_ == TGameStatus::Playing; }
    // The winner of the game just won; none during a game or before the first one.
    std::optional<int32_t> Winner() const;
    std::optional<TGridPoint> LastMove() const;
    // The winner's chain: the links of a shortest path of its links between its goal edges,
    // from its low edge on (see ShortestChain). Every such path goes through the winning move,
    // since none was there before it. None unless won.
    std::vector<TGridPoint> WinningChain() const;
    std::vector<TGridPoint> Moves() const;
    uint32_t RandomState() const { return randomState_; }
    // Whether the point is a crossing of this board with nothing on it.
    bool IsFree(TGridPoint point) const;

  private:
    TBoardGrid board_{};
    int32_t size_ = MaxBoardSize;
    int32_t player_ = RedPlayer;
    TGameStatus status_ = TGameStatus::NoGame;
    // A move with the generator state of the position before it and after it.
    struct TPlayed {
        TGridPoint point;
        uint32_t randomBefore;
        uint32_t randomAfter;
    };
    template <class Placed> TMoveOutcome Place(TGridPoint point, Placed&& placed);

    std::vector<TPlayed> history_; // the moves played, in order
    std::vector<TPlayed> redo_;    // taken back, the newest last
    uint32_t randomState_ = 0;
    // The generator as the current position was reached, before any draw for the next move.
    uint32_t positionRandom_ = 0;
};

template <class Placed> TMoveOutcome TGame::Place(TGridPoint point, Placed&& placed) {
    if (!InProgress()) return TMoveOutcome::NotPlaced;
    const uint32_t before = positionRandom_;
    const TMoveOutcome outcome = RefereeMove(board_, size_, point, player_, [&] {
        history_.push_back({point, before, randomState_});
        positionRandom_ = randomState_;
        std::forward<Placed>(placed)();
    });
    if (outcome == TMoveOutcome::Won) status_ = TGameStatus::Won;
    return outcome;
}

template <class Placed> TMoveOutcome TGame::Play(TGridPoint point, Placed&& placed) {
    return Place(point, [&] {
        redo_.clear();
        std::forward<Placed>(placed)();
    });
}

template <class Placed> TMoveOutcome TGame::Redo(Placed&& placed) {
    if (!InProgress() || redo_.empty()) return TMoveOutcome::NotPlaced;
    const TPlayed next = redo_.back();
    randomState_ = next.randomAfter;
    return Place(next.point, [&] {
        redo_.pop_back();
        std::forward<Placed>(placed)();
    });
}

template <class Placed, class Moved>
TMoveOutcome TGame::RedoGroup(const TIsComputer& isComputer, Placed&& placed, Moved&& moved) {
    TMoveOutcome outcome = TMoveOutcome::NotPlaced;
    do {
        outcome = Redo(placed);
        moved(outcome);
    } while (outcome == TMoveOutcome::TurnPassed && NextRedo() && isComputer(player_));
    return outcome;
}
