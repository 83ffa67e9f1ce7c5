// What the narrator says for the keys that survey the board and send the cursor across it.
#include "window/narrator.h"
#include "window/survey_wording.h"
#include "window/wording.h"

void TNarrator::SaySituation(int32_t player) {
    const TGame& game = turns_.Game();
    if (game.Status() == TGameStatus::NoGame) {
        Answer(NoGameNews());
        return;
    }
    Answer(SituationNews(game.Board(), game.Size(), player,
                         game.InProgress() && game.PlayerToMove() == player));
}

void TNarrator::SayWholeBoard() {
    const TGame& game = turns_.Game();
    Answer(game.Status() == TGameStatus::NoGame ? NoGameNews()
                                                : WholeBoardNews(game.Board(), game.Size()));
}

// The cursor stays: no move yet, or it stands on the last link already.
void TNarrator::SayNoJumpToLastLink() {
    const std::optional<TGridPoint> last = turns_.Game().LastMove();
    Answer(last ? AlreadyOnLastLinkNews(*last) : LastMovesNews({}, {}));
}

// The point reached is said by the focus moving to its cell, unless the cursor is there
// already.
void TNarrator::GoToStepped(const TCoordinateEntry::TResult& step) {
    const TGame& game = turns_.Game();
    switch (step.step) {
    case TCoordinateEntry::TStep::Row:
        Answer(GoToRowNews());
        break;
    case TCoordinateEntry::TStep::Column:
        Answer(GoToColumnNews(step.number));
        break;
    case TCoordinateEntry::TStep::Typing:
        break;
    case TCoordinateEntry::TStep::OutOfBoard:
        Answer(OffBoardNews(step.number, game.Size()));
        break;
    case TCoordinateEntry::TStep::Reached:
        if (step.point == cursor_) Answer(CrossingName(game.Board(), game.Size(), *step.point));
        break;
    }
}

void TNarrator::GoToCancelled() {
    Answer(GoToCancelledNews());
}
