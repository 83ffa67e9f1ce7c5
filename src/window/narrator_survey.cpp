// What the narrator says for the keys that survey the board and send the cursor across it.
#include "window/narrator.h"
#include "window/survey_wording.h"
#include "window/wording.h"

void TNarrator::SaySituation(int32_t player) {
    const TGame& game = turns_.Game();
    if (game.Status() == TGameStatus::NoGame) {
        announcer_.Announce(NoGameNews());
        return;
    }
    announcer_.Announce(SituationNews(game.Board(), game.Size(), player,
                                      game.InProgress() && game.PlayerToMove() == player));
}

void TNarrator::SayWholeBoard() {
    const TGame& game = turns_.Game();
    announcer_.Announce(game.Status() == TGameStatus::NoGame
                            ? NoGameNews()
                            : WholeBoardNews(game.Board(), game.Size()));
}

// The cursor stays: no move yet, or it stands on the last link already.
void TNarrator::SayNoJumpToLastLink() {
    const std::optional<TGridPoint> last = turns_.Game().LastMove();
    announcer_.Announce(last ? AlreadyOnLastLinkNews(*last) : LastMovesNews({}, {}));
}

// The point reached is said by the focus moving to its cell, unless the cursor is there
// already.
void TNarrator::GoToStepped(const TCoordinateEntry::TResult& step) {
    const TGame& game = turns_.Game();
    switch (step.step) {
    case TCoordinateEntry::TStep::Row:
        announcer_.Announce(GoToRowNews());
        break;
    case TCoordinateEntry::TStep::Column:
        announcer_.Announce(GoToColumnNews(step.number));
        break;
    case TCoordinateEntry::TStep::Typing:
        break;
    case TCoordinateEntry::TStep::OutOfBoard:
        announcer_.Announce(OffBoardNews(step.number, game.Size()));
        break;
    case TCoordinateEntry::TStep::Reached:
        if (step.point == cursor_)
            announcer_.Announce(CrossingName(game.Board(), game.Size(), *step.point));
        break;
    }
}

void TNarrator::GoToCancelled() {
    announcer_.Announce(GoToCancelledNews());
}
