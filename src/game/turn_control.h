#pragma once

#include "computer/perfect_choice.h"
#include "computer/strength.h"
#include "game/game.h"
#include "rules/board.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What turn control tells the window, as it happens.
class TTurnListener {
  public:
    virtual ~TTurnListener() = default;
    TTurnListener(const TTurnListener&) = delete;
    TTurnListener& operator=(const TTurnListener&) = delete;

    // A new game stands on the board, before any move of it.
    virtual void GameStarted() = 0;
    // The player's link stands on the board, before the win test.
    virtual void LinkPlaced(int32_t player, TGridPoint point) = 0;
    // A move is over without a win, placed or not: the player to move is to be shown at once.
    virtual void MoveShown() = 0;
    // The player to move has just won: shows the winner message and returns once it is
    // dismissed. The window's events may run meanwhile, in the message's own loop.
    virtual void Won(int32_t winner) = 0;
    // Moves taken back, newest first; the position before them is on the board.
    virtual void TakenBack(const std::vector<TGridPoint>& moves) = 0;
    // The hint for the person to move, drawn without touching the game's generator: a winning
    // move when there is one, else the computer's usual choice.
    virtual void Hinted(THint hint) = 0;
    // A press came while the computer is to move, and played nothing.
    virtual void PressRefused() = 0;
    // The person's move just placed turned a game that they would win with perfect play into
    // one that they lose; told only while losing moves are flagged.
    virtual void LosingMove(int32_t /*player*/, TGridPoint /*point*/) {}
    // A person's command has done what it does.
    virtual void CommandDone() = 0;
    // The window is closing: the game under way has ended without a winner.
    virtual void Closed() = 0;
    // Whether a command may act may have changed without another report: a run of moves is
    // over, or who plays has changed.
    virtual void CommandsChanged() {}

  protected:
    TTurnListener() = default;
};

// Referees the game for the window: plays the moves, hands the turn to the computer, and decides
// when a person's command may act. Who is a computer and the strength are values the window
// hands it.
//
// Turn control is entered in two ways while it is already running, and both run any of the
// window's handlers, nested:
// - the event pump of a move, after the move is shown and before the hand-off;
// - the winner message's own event loop, inside TTurnListener::Won.
// A move made in there (a press on the board, the computer's first move of a new game or for a
// box just ticked) plays through a nested PlayMove that stops once the move is shown: the call
// below it pumps the rest of the events and hands off on the state that they left. So the
// nesting is at most one call deep however many events arrive, and the game on the board once
// they are handled is the one the last of them left. A new game started in the winner message's
// loop is played on by the PlayMove that showed the message, as by any hand-off.
class TTurnControl {
  public:
    // Handles every event already queued, repaints included, and returns without waiting.
    using TEventPump = std::function<void()>;

    TTurnControl(TTurnListener& listener, TEventPump pump);

    // Whether the computer plays for the player, read at each hand-off; and its strength.
    void SetComputer(int32_t player, bool computer);
    void SetStrength(int32_t strength) { strength_ = strength; }
    bool IsComputer(int32_t player) const;
    // Whether the computer plays for both players: a game between computers.
    bool ComputerPlaysBoth() const { return IsComputer(RedPlayer) && IsComputer(BluePlayer); }
    int32_t Strength() const { return strength_; }
    // Whether the computer plays as "Ordinateur imbattable": a winning move whenever its player
    // has one, else its usual move. Off, every move is the usual one. Read at each hand-off.
    void SetUnbeatable(bool unbeatable) { unbeatable_ = unbeatable; }
    bool Unbeatable() const { return unbeatable_; }
    // Whether a person's move that lets a won game go is reported (TTurnListener::LosingMove).
    void SetFlagLosingMoves(bool flag) { flagLosingMoves_ = flag; }
    // The side that wins the game in progress with perfect play from here.
    int32_t PerfectWinner() const;

    // A person's commands. Each does nothing while it cannot act.
    // A new game of the size, brought within 3 to 10; the computer opens if it plays player 1.
    void NewGame(int32_t size);
    // A press on the board: plays the crossing hovered, if any, for the person to move. While
    // the computer is to move (in the event pump of its chain) it plays nothing: a person's
    // press never makes the computer's move.
    void Press(std::optional<TGridPoint> hovered);
    // Whether a game is under way with the computer to move.
    bool ComputerPlaysNext() const { return game_.InProgress() && ComputerToMove(); }
    // A player's box ticked or unticked: ticked for the player to move, the computer moves now;
    // any other change takes effect at the next hand-off.
    void ComputerBoxChanged(int32_t player, bool computer);
    // Taking back to where a person is to move, playing the moves taken back again, the hint:
    // none acts while turn control runs (in the event pump of a move or a chain of computer
    // moves) or once the window is closing. Taking back acts only where a position with a
    // person to move lies behind: never back to the computer's opening with none after it.
    void TakeBack();
    void Redo();
    void Hint();
    bool CanTakeBack() const;
    bool CanRedo() const;
    bool CanHint() const;
    // A new game may start, and the window close, at any moment until it is closing, in the
    // event pump of a move too: so the button and the close box do, and so do their keys.
    bool CanNewGame() const { return !closing_; }
    bool CanQuit() const { return !closing_; }
    // The window was closed: the game under way ends, so a chain of computer moves stops at its
    // next hand-off, and events still queued start no game.
    void Close();

    // Plays the crossing for the player to move, then hands the turn on to the computer while
    // the player to move is one. Nothing happens while no game is in progress. Each move:
    // place, draw, test the win, pass the turn, show the player to move, run the events queued,
    // and then hand off on the state those events left.
    void PlayMove(TGridPoint point);

    const TGame& Game() const { return game_; }
    // Whether a move is under way: a call of PlayMove, or moves being played again.
    bool Running() const { return depth_ > 0; }

  private:
    void ComputerMove();
    // The computer's move for the player to move, as it plays now.
    TGridPoint ComputerChoice();
    // What follows a move, placed or not.
    void ShowMove(TMoveOutcome outcome);
    bool ComputerToMove() const { return IsComputer(game_.PlayerToMove()); }
    bool HasPerson() const;
    // Whether a position before the last move has a person to move.
    bool PersonMovedBefore() const;
    TGame::TIsComputer IsComputerPlayer() const;

    TTurnListener& listener_;
    TEventPump pump_;
    TGame game_;
    std::array<bool, 2> computer_{};
    int32_t strength_ = DefaultStrength;
    bool unbeatable_ = false;
    bool flagLosingMoves_ = false;
    // Keeps its analysis from one move to the next, so a game costs little more; the analysis
    // is a cache, which questions of who wins may bring up to date.
    mutable TPerfectChoice perfect_;
    // Calls of PlayMove under way, the outermost one pumping events.
    int depth_ = 0;
    bool closing_ = false;
};
