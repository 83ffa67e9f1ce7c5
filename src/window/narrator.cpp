#include "window/narrator.h"

#include "rules/distance_to_win.h"
#include "window/board/keyboard_cursor.h"
#include "window/survey_wording.h"
#include "window/wording.h"

#include <cstdlib>
#include <utility>

namespace {

// A side's distance is told unasked once it comes to this, or moves by this much in one go.
constexpr int32_t CloseToWinning = 1;
constexpr int32_t LargeChange = 2;

std::array<std::optional<int32_t>, 2> Distances(const TGame& game) {
    return {FreeCrossingsToWin(game.Board(), game.Size(), RedPlayer),
            FreeCrossingsToWin(game.Board(), game.Size(), BluePlayer)};
}

// Setting a description tells assistive tools it changed, so an unchanged one is left alone.
void SetDescription(QWidget& control, const QString& description) {
    if (control.accessibleDescription() != description)
        control.setAccessibleDescription(description);
}

} // namespace

// Turn control, the announcer and the described widgets are all held by reference, so they must
// outlive the narrator.
TNarrator::TNarrator(const TTurnControl& turns, TAnnouncer& announcer, const TDescribed& described)
    : turns_(turns), announcer_(announcer), described_(described),
      cursor_(CentreCursor(MaxBoardSize).at) {}

void TNarrator::ForgetNotices() {
    hint_.reset();
    takenBackNotice_.clear();
}

void TNarrator::GameStarted(TGridPoint cursor) {
    ForgetNotices();
    pressed_.reset();
    heldMove_.clear();
    tellingWin_ = false;
    cursor_ = cursor;
    NoteDistances();
    Describe();
    announcer_.Add(GameStartNews(turns_.Game().Size(), turns_.Game().PlayerToMove()));
}

// What was said of the position before goes with it.
// The answer to a move is said first, before what was said of the move itself.
void TNarrator::LinkPlaced(int32_t player, TGridPoint point) {
    ForgetNotices();
    if (pressed_ == point) {
        heldMove_ = MoveNews(player, point);
    } else if (!heldMove_.isEmpty()) {
        heldMove_.clear();
        announcer_.Lead(MoveNews(player, point));
    } else {
        announcer_.Add(MoveNews(player, point));
    }
    pressed_.reset();
}

void TNarrator::FlushNews() {
    if (!heldMove_.isEmpty()) announcer_.Lead(std::exchange(heldMove_, {}));
    announcer_.Flush();
}

// Between two computers each move is told on its own, not a whole game at its end.
bool TNarrator::MoveShown() {
    const bool close = TellDistances();
    Describe();
    if (turns_.ComputerPlaysBoth()) FlushNews();
    return close;
}

// The winner message takes the focus, which cuts a screen reader short: the win is said first,
// with the winning move unless it was the person's own.
void TNarrator::Won(int32_t winner) {
    heldMove_.clear();
    Describe();
    announcer_.Add(WinNews(winner));
    announcer_.Flush();
    tellingWin_ = true;
}

void TNarrator::WinnerShown() {
    tellingWin_ = false;
}

void TNarrator::TakenBack(const std::vector<TGridPoint>& moves, TGridPoint noticeAt) {
    ForgetNotices();
    // The player to move is read after the take-back, so the notice names whoever plays next.
    takenBackNotice_ = TakenBackNotice(moves, turns_.Game().PlayerToMove());
    noticeAt_ = noticeAt;
    NoteDistances();
    Describe();
    // The notice is joined straight onto the board's description, so space at its ends is cut when
    // it is told alone.
    announcer_.Add(takenBackNotice_.trimmed());
    if (!turns_.Game().LastMove()) announcer_.Add(GameStartReachedNews());
}

void TNarrator::LosingMove() {
    announcer_.Add(LosingMoveNote());
}

void TNarrator::Hinted(THint hint, bool crossingHeard) {
    hint_ = hint;
    noticeAt_ = hint.crossing;
    cursor_ = hint.crossing;
    Describe();
    announcer_.Add(crossingHeard ? HintNews(hint.winning) : HintNotice(hint).trimmed());
}

// What a command brought is told together, once the window takes input again: a move and the
// computer's answer to it.
void TNarrator::CommandDone() {
    FlushNews();
}

void TNarrator::Closed() {
    Describe();
}

// The hint stays named for as long as it is shown, until the position changes.
void TNarrator::CursorMoved(TGridPoint cursor) {
    if (cursor != noticeAt_) takenBackNotice_.clear();
    cursor_ = cursor;
    Describe();
}

QString TNarrator::CutShort() {
    announcer_.KeyArrived();
    return announcer_.TakeCarried();
}

// A screen reader stops speaking at every key. While the win is told, the board's keys only have
// it said again; otherwise their answer is said after what they cut short, and shown.
void TNarrator::Answer(const QString& answer) {
    announcer_.KeyArrived();
    if (tellingWin_) {
        announcer_.Flush();
        return;
    }
    announcer_.Reply(answer);
    if (showAnswer_) showAnswer_(answer);
}

// What a played move's news will say, and a refusal, are told with the press's answer.
void TNarrator::PressKey(TGridPoint cursor, bool hovered) {
    announcer_.KeyArrived();
    const TGame& game = turns_.Game();
    if (tellingWin_)
        announcer_.Flush();
    else if (!game.InProgress())
        AddAnswer(NoGameNews());
    else if (!hovered || !game.IsFree(cursor))
        AddAnswer(RefusedPressNews(game.Board(), cursor));
    else
        pressed_ = cursor;
}

void TNarrator::NoGame() {
    Answer(NoGameNews());
}

void TNarrator::AtEdge() {
    Answer(EdgeNews());
}

void TNarrator::WinningChain(const std::vector<TGridPoint>& links) {
    announcer_.Announce(WinningChainNews(links));
}

void TNarrator::PressRefused() {
    AddAnswer(ComputerToMoveNews());
}

void TNarrator::TakeBackRefused() {
    if (!turns_.Running()) Answer(NothingToTakeBackNews());
}

void TNarrator::RedoRefused() {
    if (!turns_.Running()) Answer(NothingToRedoNews());
}

void TNarrator::SettingNotKept() {
    announcer_.Announce(SettingNotKeptNews());
}

void TNarrator::Retell(TBoardKey key) {
    switch (key) {
    case TBoardKey::LastMoves:
        SayLastMoves();
        break;
    case TBoardKey::Turn:
        SayTurn();
        break;
    case TBoardKey::CursorRow:
        SayCursorRow();
        break;
    case TBoardKey::CursorColumn:
        SayCursorColumn();
        break;
    case TBoardKey::Keys:
        SayBoardKeys();
        break;
    case TBoardKey::RedSituation:
        SaySituation(RedPlayer);
        break;
    case TBoardKey::BlueSituation:
        SaySituation(BluePlayer);
        break;
    case TBoardKey::WholeBoard:
        SayWholeBoard();
        break;
    case TBoardKey::ToLastLink:
        SayNoJumpToLastLink();
        break;
    default:
        break;
    }
}

void TNarrator::SayLastMoves() {
    const TGame& game = turns_.Game();
    Answer(game.Status() == TGameStatus::NoGame ? NoGameNews()
                                                : LastMovesNews(game.Moves(), game.Board()));
}

void TNarrator::SayTurn() {
    const TGame& game = turns_.Game();
    QString news = TurnNews(game.Status(), game.PlayerToMove(), game.Moves().size(), game.Size());
    if (game.InProgress()) {
        const auto [red, blue] = Distances(game);
        news += u' ' + DistancesNews(red, blue) + u' ' + PerfectWinnerNews(turns_.PerfectWinner());
    }
    Answer(news);
}

void TNarrator::NoteDistances() {
    distances_ = Distances(turns_.Game());
    // Clearing the warnings lets a side that already stands at one be told again after the next
    // move.
    warned_ = {};
}

bool TNarrator::TellDistances() {
    bool closeTold = false;
    const auto now = Distances(turns_.Game());
    for (const std::size_t side : {0u, 1u}) {
        const int32_t player = side == 0 ? RedPlayer : BluePlayer;
        const std::optional<int32_t> distance = now[side];
        const std::optional<int32_t> before = distances_[side];
        const bool close = distance == CloseToWinning && !warned_[side];
        const bool moved = distance && before && std::abs(*distance - *before) >= LargeChange;
        const bool cut = !distance && before;
        if (close || moved || cut) announcer_.Add(DistanceNews(player, distance));
        closeTold = closeTold || close;
        if (distance == CloseToWinning) warned_[side] = true;
        if (distance >= CloseToWinning + LargeChange) warned_[side] = false;
        distances_[side] = distance;
    }
    return closeTold;
}

void TNarrator::SayCursorRow() {
    const TGame& game = turns_.Game();
    Answer(game.Status() == TGameStatus::NoGame ? NoGameNews()
                                                : RowNews(game.Board(), game.Size(), cursor_.y));
}

void TNarrator::SayCursorColumn() {
    const TGame& game = turns_.Game();
    Answer(game.Status() == TGameStatus::NoGame ? NoGameNews()
                                                : ColumnNews(game.Board(), game.Size(), cursor_.x));
}

void TNarrator::SayBoardKeys() {
    Answer(BoardKeysHelp());
}

// The name labels say in words what their underline shows, and the board view says where the
// game stands.
void TNarrator::Describe() {
    const TGame& game = turns_.Game();
    const TGameStatus status = game.Status();
    const int32_t player = game.PlayerToMove();
    SetDescription(described_.player1Label, PlayerLabelDescription(RedPlayer, status, player));
    SetDescription(described_.player2Label, PlayerLabelDescription(BluePlayer, status, player));
    // A hint takes the place of a take-back notice still held, so the description never opens with
    // both.
    const QString notice = hint_ ? HintNotice(*hint_) : takenBackNotice_;
    SetDescription(described_.board, notice + DescribeBoard(game.Board(), game.Size(), status,
                                                            player, cursor_, game.LastMove()));
}

void TNarrator::ShowAnswersWith(std::function<void(const QString&)> show) {
    showAnswer_ = std::move(show);
}

void TNarrator::AddAnswer(const QString& answer) {
    announcer_.Add(answer);
    if (showAnswer_) showAnswer_(answer);
}
