#include "game/turn_control.h"

#include <algorithm>
#include <utility>

namespace {

// Counts a run of turn control for as long as it lasts; the commands may act again once the
// outermost run is over.
class TRunGuard {
  public:
    TRunGuard(int& depth, TTurnListener& listener) : depth_(depth), listener_(listener) {
        ++depth_;
    }
    ~TRunGuard() {
        if (--depth_ == 0) listener_.CommandsChanged();
    }
    TRunGuard(const TRunGuard&) = delete;
    TRunGuard& operator=(const TRunGuard&) = delete;

  private:
    int& depth_;
    TTurnListener& listener_;
};

} // namespace

TTurnControl::TTurnControl(TTurnListener& listener, TEventPump pump)
    : listener_(listener), pump_(std::move(pump)) {}

void TTurnControl::SetComputer(int32_t player, bool computer) {
    computer_[player == RedPlayer ? 0 : 1] = computer;
    listener_.CommandsChanged();
}

bool TTurnControl::IsComputer(int32_t player) const {
    return computer_[player == RedPlayer ? 0 : 1];
}

bool TTurnControl::HasPerson() const {
    return !IsComputer(RedPlayer) || !IsComputer(BluePlayer);
}

TGame::TIsComputer TTurnControl::IsComputerPlayer() const {
    return [this](int32_t player) { return IsComputer(player); };
}

void TTurnControl::NewGame(int32_t size) {
    if (closing_) return;
    game_.Start(std::clamp(size, MinBoardSize, MaxBoardSize));
    listener_.GameStarted();
    if (IsComputer(RedPlayer)) ComputerMove();
    listener_.CommandDone();
}

void TTurnControl::Press(std::optional<TGridPoint> hovered) {
    if (ComputerPlaysNext())
        listener_.PressRefused();
    else if (hovered)
        PlayMove(*hovered);
    listener_.CommandDone();
}

void TTurnControl::ComputerBoxChanged(int32_t player, bool computer) {
    SetComputer(player, computer);
    if (computer && game_.PlayerToMove() == player) ComputerMove();
    listener_.CommandDone();
}

// Each computer move follows the move before it in this loop rather than in a nested call, so a
// whole game between two computers keeps the stack flat. A call nested in the event pump stops
// once its move is shown, and the call below goes on pumping and hands off (see the header).
void TTurnControl::PlayMove(TGridPoint point) {
    const bool nested = depth_ > 0;
    const TRunGuard run(depth_, listener_);
    for (;;) {
        if (!game_.InProgress()) return;
        // A person who wins here and, once the link stands, does not any more has let it go.
        const int32_t mover = game_.PlayerToMove();
        const bool flagged = flagLosingMoves_ && !IsComputer(mover) && PerfectWinner() == mover;
        // A point off the current lattice, such as the choice (-1, -1) of a full board, counts
        // as occupied and changes nothing.
        const TMoveOutcome outcome =
            game_.Play(point, [this, point] { listener_.LinkPlaced(game_.PlayerToMove(), point); });
        if (flagged && outcome == TMoveOutcome::TurnPassed && PerfectWinner() != mover)
            listener_.LosingMove(mover, point);
        ShowMove(outcome);
        if (outcome != TMoveOutcome::Won) {
            if (nested) return;
            pump_();
        }
        // The pump, or the winner message's loop, may have changed the player to move, the
        // computer's players or the game.
        if (!ComputerToMove() || !game_.InProgress()) return;
        point = ComputerChoice();
    }
}

// The game ends before the message shows rather than after: the toolkit handles the rest of the
// events that came with the one dismissing the box before the box returns, and those must find
// the game over (a press plays nothing) and may start a new one that stays on.
void TTurnControl::ShowMove(TMoveOutcome outcome) {
    if (outcome == TMoveOutcome::Won)
        listener_.Won(game_.PlayerToMove());
    else
        listener_.MoveShown();
}

void TTurnControl::ComputerMove() {
    if (!game_.InProgress()) return;
    PlayMove(ComputerChoice());
}

TGridPoint TTurnControl::ComputerChoice() {
    return unbeatable_ ? game_.PerfectChoice(perfect_, strength_) : game_.ComputerChoice(strength_);
}

// Every move passes the turn but a winning one, so the positions before the last move have
// player 1 to move after an even number of moves and player 2 after an odd one.
bool TTurnControl::PersonMovedBefore() const {
    const size_t moves = game_.Moves().size();
    if (moves == 0) return false;
    return moves >= 2 ? HasPerson() : !IsComputer(RedPlayer);
}

bool TTurnControl::CanTakeBack() const {
    if (closing_ || Running() || !PersonMovedBefore()) return false;
    return game_.Status() == TGameStatus::Won || (game_.InProgress() && !ComputerToMove());
}

bool TTurnControl::CanRedo() const {
    return !closing_ && !Running() && HasPerson() && game_.InProgress() && game_.NextRedo();
}

bool TTurnControl::CanHint() const {
    return !closing_ && !Running() && game_.InProgress() && !ComputerToMove();
}

void TTurnControl::TakeBack() {
    if (!CanTakeBack()) return;
    TGame::TIsComputer isComputer = IsComputerPlayer();
    listener_.TakenBack(game_.TakeBack(isComputer));
    listener_.CommandDone();
}

// Each move as PlayMove plays one, without running the event pump between them: the group is
// played in an instant. Where no move is left to play again and the computer is to move (a box
// ticked since), it takes the turn as after any move; so does a new game started while a winner
// message was up.
void TTurnControl::Redo() {
    if (!CanRedo()) return;
    TMoveOutcome outcome = TMoveOutcome::NotPlaced;
    {
        const TRunGuard run(depth_, listener_);
        outcome = game_.RedoGroup(
            IsComputerPlayer(),
            [this] { listener_.LinkPlaced(game_.PlayerToMove(), *game_.LastMove()); },
            [this](TMoveOutcome moved) { ShowMove(moved); });
    }
    listener_.CommandDone();
    if (outcome != TMoveOutcome::NotPlaced && game_.InProgress() && ComputerToMove())
        ComputerMove();
}

void TTurnControl::Hint() {
    if (!CanHint()) return;
    const THint hint = game_.PerfectHint(perfect_, strength_);
    if (!game_.IsFree(hint.crossing)) return;
    listener_.Hinted(hint);
    listener_.CommandDone();
}

int32_t TTurnControl::PerfectWinner() const {
    return perfect_.Winner(game_.Board(), game_.Size(), game_.PlayerToMove());
}

void TTurnControl::Close() {
    closing_ = true;
    game_.Abandon();
    listener_.Closed();
}
