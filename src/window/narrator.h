#pragma once

#include "game/turn_control.h"
#include "rules/board.h"
#include "window/announcer.h"
#include "window/board/board_keys.h"
#include "window/board/coordinate_entry.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// Decides what assistive tools are told: the descriptions of the board view and of the name
// labels, which say how the game stands, and the news that the announcer tells as it happens;
// of that news, the answers to a person's keys are shown on the screen as well.
// It is told what happened, by turn control through the window and by the window's own keys,
// and reads the game from turn control.
class TNarrator {
  public:
    // What is described: the board view and the two name labels.
    struct TDescribed {
        QWidget& board;
        QWidget& player1Label;
        QWidget& player2Label;
    };

    TNarrator(const TTurnControl& turns, TAnnouncer& announcer, const TDescribed& described);

    // Told by turn control, through the window once it has shown the same.
    void GameStarted(TGridPoint cursor);
    // A link placed where Space or Enter was just pressed is said only if nothing answers it: the
    // person knows where they played, and the computer's answer, or the win, is said at once.
    void LinkPlaced(int32_t player, TGridPoint point);
    // Whether the move shown has brought a side one crossing from winning, which is told.
    bool MoveShown();
    // The win is said with the winning move's news; until the winner message shows, the board's
    // keys say again only what they cut short of it.
    void Won(int32_t winner);
    void WinnerShown();
    // The notice is said where the cursor stands once the pointer hovers again.
    void TakenBack(const std::vector<TGridPoint>& moves, TGridPoint noticeAt);
    // The cursor is already on the hint; when the focus moving there says its crossing, the
    // news says only that it is the hint.
    void Hinted(THint hint, bool crossingHeard = false);
    // A person's move let a won game go.
    void LosingMove();
    void CommandDone();
    void Closed();

    // Told by the window's keys and pointer.
    void CursorMoved(TGridPoint cursor);
    // The focus moved to another cell of the board, which cuts a screen reader short: what it
    // did not say yet, for the cell to say first.
    QString CutShort();
    // Space or Enter on the cursor's crossing, which is played only if hovered and free.
    void PressKey(TGridPoint cursor, bool hovered);
    // An arrow key with no game in progress, or at the edge of the board.
    void NoGame();
    void AtEdge();
    // A press while the computer is to move, which played nothing.
    void PressRefused();
    // The winning chain's links, told after the win.
    void WinningChain(const std::vector<TGridPoint>& links);
    // Taking back or playing again was asked for and could not act; while a move is under way
    // nothing is said, the move's own news being on its way.
    void TakeBackRefused();
    void RedoRefused();
    // A menu entry's choice could not be kept for the next run.
    void SettingNotKept();

    // The board's own keys, to hear again what went by or was never said: the last moves, the
    // turn and the game's state, what stands on the cursor's row or column, and the keys.
    void Retell(TBoardKey key);
    void SayLastMoves();
    void SayTurn();
    void SayCursorRow();
    void SayCursorColumn();
    void SayBoardKeys();
    // The survey of the board: a side's situation, the whole board, why the cursor did not go
    // to the last link, and each step of a row and column typed (said before the cursor moves).
    void SaySituation(int32_t player);
    void SayWholeBoard();
    void SayNoJumpToLastLink();
    void GoToStepped(const TCoordinateEntry::TResult& step);
    void GoToCancelled();

    // Describes the game as it stands now.
    void Describe();

    // Where the answers to a person's keys and presses that did nothing are shown as well,
    // for the eye, as they are told.
    void ShowAnswersWith(std::function<void(const QString&)> show);

  private:
    // A key's answer, after what the key cut short, or with the news of the command under way;
    // and shown.
    void Answer(const QString& answer);
    void AddAnswer(const QString& answer);
    void ForgetNotices();
    // Tells the news gathered, the held move first if nothing answered it.
    void FlushNews();
    // Each side's distance to winning, noted without a word, or after a move told when it has
    // moved by two or more in that move, or come to one, which is said once until the side is
    // pushed back three or more away.
    void NoteDistances();
    bool TellDistances();

    // What each side needed when last noted, and whether it was told it is close, red then blue.
    std::array<std::optional<int32_t>, 2> distances_{};
    std::array<bool, 2> warned_{};
    const TTurnControl& turns_;
    TAnnouncer& announcer_;
    TDescribed described_;
    TGridPoint cursor_;
    // What the board's description says first: the hint, as the board input shows it until the
    // position changes; or the moves taken back, while the cursor stays where they were said.
    std::optional<THint> hint_;
    QString takenBackNotice_;
    TGridPoint noticeAt_{};
    std::function<void(const QString&)> showAnswer_;
    // Where Space or Enter was pressed to play, and that move's news while it waits for an answer.
    std::optional<TGridPoint> pressed_;
    QString heldMove_;
    // From the win to the winner message.
    bool tellingWin_ = false;
};
