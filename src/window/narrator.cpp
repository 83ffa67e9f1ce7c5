#include "window/narrator.h"

#include "window/board/keyboard_cursor.h"
#include "window/wording.h"

namespace {

// Setting a description tells assistive tools it changed, so an unchanged one is left alone.
void SetDescription(QWidget& control, const QString& description) {
    if (control.accessibleDescription() != description)
        control.setAccessibleDescription(description);
}

} // namespace

TNarrator::TNarrator(const TTurnControl& turns, TAnnouncer& announcer, const TDescribed& described)
    : turns_(turns), announcer_(announcer), described_(described),
      cursor_(CentreCursor(MaxBoardSize).at) {}

void TNarrator::ForgetNotices() {
    hint_.reset();
    takenBackNotice_.clear();
}

void TNarrator::GameStarted(TGridPoint cursor) {
    ForgetNotices();
    cursor_ = cursor;
    Describe();
    announcer_.Add(GameStartNews(turns_.Game().Size(), turns_.Game().PlayerToMove()));
}

// What was said of the position before goes with it.
void TNarrator::LinkPlaced(int32_t player, TGridPoint point) {
    announcer_.Add(MoveNews(player, point));
    ForgetNotices();
}

// Between two computers each move is told on its own, not a whole game at its end.
void TNarrator::MoveShown() {
    Describe();
    if (turns_.IsComputer(RedPlayer) && turns_.IsComputer(BluePlayer)) announcer_.Flush();
}

void TNarrator::Won(int32_t winner) {
    Describe();
    announcer_.Announce(WinNews(winner));
}

void TNarrator::TakenBack(const std::vector<TGridPoint>& moves, TGridPoint noticeAt) {
    ForgetNotices();
    takenBackNotice_ = TakenBackNotice(moves, turns_.Game().PlayerToMove());
    noticeAt_ = noticeAt;
    Describe();
    announcer_.Add(takenBackNotice_.trimmed());
}

void TNarrator::Hinted(TGridPoint hint) {
    hint_ = hint;
    noticeAt_ = hint;
    cursor_ = hint;
    Describe();
    announcer_.Add(HintNotice(hint).trimmed());
}

// What a command brought is told together, once the window takes input again: a move and the
// computer's answer to it.
void TNarrator::CommandDone() {
    announcer_.Flush();
}

void TNarrator::Closed() {
    Describe();
}

void TNarrator::CursorMoved(TGridPoint cursor) {
    if (cursor != noticeAt_) ForgetNotices();
    cursor_ = cursor;
    Describe();
}

void TNarrator::PressKey(TGridPoint cursor, bool hovered) {
    const TGame& game = turns_.Game();
    if (!game.InProgress())
        announcer_.Add(NoGameNews());
    else if (!hovered || !game.IsFree(cursor))
        announcer_.Add(RefusedPressNews(game.Board(), cursor));
}

void TNarrator::NoGame() {
    announcer_.Announce(NoGameNews());
}

void TNarrator::AtEdge() {
    announcer_.Announce(EdgeNews());
}

void TNarrator::WinningChain(const std::vector<TGridPoint>& links) {
    announcer_.Announce(WinningChainNews(links));
}

void TNarrator::PressRefused() {
    announcer_.Add(ComputerToMoveNews());
}

// The name labels say in words what their underline shows, and the board view says where the
// game stands.
void TNarrator::Describe() {
    const TGame& game = turns_.Game();
    const TGameStatus status = game.Status();
    const int32_t player = game.PlayerToMove();
    SetDescription(described_.player1Label, PlayerLabelDescription(RedPlayer, status, player));
    SetDescription(described_.player2Label, PlayerLabelDescription(BluePlayer, status, player));
    const QString notice = hint_ ? HintNotice(*hint_) : takenBackNotice_;
    SetDescription(described_.board, notice + DescribeBoard(game.Board(), game.Size(), status,
                                                            player, cursor_, game.LastMove()));
}
