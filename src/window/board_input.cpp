#include "window/board_input.h"

#include "rules/link_geometry.h"
#include "window/board/board_picture.h"
#include "window/board/board_scale.h"
#include "window/board/player_colour.h"
#include "window/board/pointer_mapping.h"
#include "window/wording.h"

TBoardInput::TBoardInput(const TTurnControl& turns, TBoardView& view,
                         const TDisplayOptions& options)
    : turns_(turns), view_(view), options_(options) {
    view_.Cells().SetWording(CrossingName, RowName, ColumnName);
    connect(&view_, &TBoardView::PointerMoved, this, &TBoardInput::PointerMoved);
    connect(&view_, &TBoardView::PointerLeft, this, &TBoardInput::PointerLeft);
    connect(&view_, &TBoardView::Pressed, this, [this](QPoint pixel) { Pressed(pixel); });
    connect(&view_, &TBoardView::KeyPressed, this, &TBoardInput::KeyPressed);
}

void TBoardInput::PointerMoved(QPoint pixel) {
    lastPointer_ = pixel;
    Hover(view_.Scale().CrossingAt(pixel.x(), pixel.y()));
}

// A key's crossing is hovered as the pointer resting on it would be, and then counts as where
// the pointer last rested.
void TBoardInput::HoverByKey(TGridPoint crossing) {
    lastPointer_ = ToView(view_.Scale(), ToPixel(crossing));
    Hover(crossing);
}

void TBoardInput::Hover(TGridPoint crossing) {
    view_.ShowBoard();
    if (!Game().InProgress() || !Game().IsFree(crossing)) {
        hovered_.reset();
        view_.ShowPreview(std::nullopt);
        return;
    }
    hovered_ = crossing;
    // The keyboard cursor follows the pointer; a key that moved it here keeps its column.
    if (cursor_.at != crossing) MoveKeyCursor(CursorOn(crossing));
    const auto [first, second] = LinkEnds(crossing, Game().PlayerToMove());
    view_.ShowPreview(TBoardView::TLine{ToPixel(first), ToPixel(second)});
    view_.RepaintChanged();
}

// The preview goes with the pointer; the pointer hovers nothing until it comes back.
void TBoardInput::PointerLeft() {
    lastPointer_.reset();
    hovered_.reset();
    view_.ShowPreview(std::nullopt);
    view_.RepaintChanged();
}

// A new game, or a press that played, leaves nothing hovered while the pointer rests; the next
// press still plays where it lands.
void TBoardInput::Pressed(std::optional<QPoint> pixel) {
    if (!hovered_ && pixel && !turns_.ComputerPlaysNext() && Game().InProgress() &&
        Game().IsFree(view_.Scale().CrossingAt(pixel->x(), pixel->y())))
        PointerMoved(*pixel);
    emit Press(hovered_);
}

// The keys do what the pointer does: an arrow moves the cursor as the pointer would move onto
// the cursor's crossing, and Space or Enter presses there. The press goes to the cursor's
// crossing even when the pointer has moved elsewhere since.
void TBoardInput::KeyPressed(TBoardKey key) {
    if (GoToKey(key)) return;
    if (key == TBoardKey::ToLastLink) {
        ToLastLink();
        return;
    }
    if (key == TBoardKey::Press) {
        // Turn control refuses the press and says why.
        if (turns_.ComputerPlaysNext()) {
            Pressed();
            return;
        }
        if (Game().InProgress() && hovered_ != cursor_.at) HoverByKey(cursor_.at);
        emit PressKeyed(cursor_.at, hovered_.has_value());
        // Space or Enter where no link can go.
        if (!hovered_ || !Game().IsFree(cursor_.at)) emit KeyRefused();
        Pressed();
        return;
    }
    const bool arrow = key == TBoardKey::Left || key == TBoardKey::Right || key == TBoardKey::Up ||
                       key == TBoardKey::Down;
    if (!arrow) {
        if (!DigitOf(key) && key != TBoardKey::Cancel) emit RetellAsked(key);
        return;
    }
    if (!Game().InProgress()) {
        emit NoGameKeyed();
        emit KeyRefused();
        return;
    }
    const TCursorKey step = key == TBoardKey::Left    ? TCursorKey::Left
                            : key == TBoardKey::Right ? TCursorKey::Right
                            : key == TBoardKey::Up    ? TCursorKey::Up
                                                      : TCursorKey::Down;
    const TKeyboardCursor moved = MoveCursor(cursor_, step, Game().Size());
    if (moved == cursor_) {
        emit EdgeReached();
        emit KeyRefused();
        return;
    }
    // Shown and described before the pointer's handler repaints the view.
    SendKeyCursor(moved.at);
}

bool TBoardInput::SendKeyCursor(TGridPoint point) {
    if (cursor_.at == point) return false;
    MoveKeyCursor(CursorOn(point));
    HoverByKey(cursor_.at);
    return true;
}

// G begins; while a row and column are typed, the digits and Space or Enter are theirs, Escape
// gives up, and any other key gives up without a word and does what it does.
bool TBoardInput::GoToKey(TBoardKey key) {
    if (key == TBoardKey::GoTo) {
        if (!Game().InProgress()) {
            emit NoGameKeyed();
            emit KeyRefused();
            return true;
        }
        emit GoToStepped(entry_.Begin(Game().Size()));
        return true;
    }
    if (!entry_.Active()) return false;
    const std::optional<int32_t> digit = DigitOf(key);
    if (!digit && key != TBoardKey::Press) {
        entry_.Cancel();
        if (key != TBoardKey::Cancel) return false;
        emit GoToCancelled();
        return true;
    }
    const TCoordinateEntry::TResult step = digit ? entry_.Digit(*digit) : entry_.EndNumber();
    emit GoToStepped(step);
    if (step.point) SendKeyCursor(*step.point);
    return true;
}

// The last link placed, the opponent's when a person is to move.
void TBoardInput::ToLastLink() {
    if (Game().Status() == TGameStatus::NoGame) {
        emit NoGameKeyed();
        emit KeyRefused();
        return;
    }
    const std::optional<TGridPoint> last = Game().LastMove();
    if (!last || !SendKeyCursor(*last)) emit RetellAsked(TBoardKey::ToLastLink);
}

void TBoardInput::GameStarted() {
    // A crossing hovered on the previous board may lie outside this one.
    hovered_.reset();
    hint_.reset();
    view_.ShowHintMark(std::nullopt, false);
    view_.ShowLosingMark(std::nullopt, {});
    DrawBoard();
    ShowMarks();
    cursor_ = CentreCursor(Game().Size());
    PlaceKeyCursor();
}

void TBoardInput::LinkPlaced(int32_t player, TGridPoint point) {
    hint_.reset();
    view_.ShowHintMark(std::nullopt, false);
    view_.ShowLosingMark(std::nullopt, {});
    view_.DrawLink(point, player);
    ShowMarks();
}

// The position comes back whole, and the pointer hovers again where it rests, as it did there.
TGridPoint TBoardInput::TakenBack() {
    hint_.reset();
    view_.ShowHintMark(std::nullopt, false);
    view_.ShowLosingMark(std::nullopt, {});
    DrawBoard();
    ShowMarks();
    std::optional<TGridPoint> rehovered;
    if (lastPointer_) rehovered = view_.Scale().CrossingAt(lastPointer_->x(), lastPointer_->y());
    return rehovered && Game().IsFree(*rehovered) ? *rehovered : cursor_.at;
}

void TBoardInput::Rehover() {
    if (lastPointer_) PointerMoved(*lastPointer_);
    view_.RepaintChanged();
}

// The board view takes the focus, so that Space or Enter plays the hint.
bool TBoardInput::Hinted(THint hint) {
    // The cell's focus says the crossing unless the focus is there already.
    const bool crossingHeard = !view_.hasFocus() || cursor_.at != hint.crossing;
    cursor_ = CursorOn(hint.crossing);
    hint_ = hint.crossing;
    view_.ShowHintMark(ToPixel(hint.crossing), hint.winning);
    view_.setFocus(Qt::ShortcutFocusReason);
    PlaceKeyCursor();
    return crossingHeard;
}

void TBoardInput::HoverHint() {
    if (hint_) HoverByKey(*hint_);
}

void TBoardInput::LosingMove(TGridPoint point) {
    view_.ShowLosingMark(ToPixel(point), LosingMoveNote());
}

void TBoardInput::ShowMarks() {
    const std::optional<TGridPoint> last =
        Game().Status() == TGameStatus::NoGame ? std::nullopt : Game().LastMove();
    view_.ShowLastMove(options_.markLastMove && last ? std::optional(ToPixel(*last))
                                                     : std::nullopt);
    std::vector<TBoardView::TLine> chain;
    if (options_.showWinningChain)
        for (const TGridPoint link : Game().WinningChain()) {
            const auto [first, second] = LinkEnds(link, *Game().Winner());
            chain.emplace_back(ToPixel(first), ToPixel(second));
        }
    view_.ShowChain(chain, PlayerColour(Game().Winner().value_or(RedPlayer)));
}

void TBoardInput::SetOptions(const TDisplayOptions& options) {
    options_ = options;
    // The board drawn again at its new scale, where a board is shown; what the pointer hovered
    // lies elsewhere then, and it hovers again where it next moves.
    if (const TBoardScale scale = BoardScale(); scale != view_.Scale()) {
        hovered_.reset();
        lastPointer_.reset();
        view_.ShowPreview(std::nullopt);
        if (Game().Status() == TGameStatus::NoGame)
            view_.SetScale(scale);
        else
            DrawBoard();
    }
    ShowMarks();
    view_.RepaintChanged();
}

TBoardScale TBoardInput::BoardScale() const {
    return options_.enlargeBoard ? FittingScale(Game().Size(), view_.width(), view_.height())
                                 : TBoardScale{};
}

void TBoardInput::DrawBoard() {
    view_.SetScale(BoardScale());
    view_.DrawBoard(Game().Board(), Game().Size());
}

void TBoardInput::PlaceKeyCursor() {
    view_.ShowKeyCursor(ToPixel(cursor_.at));
    view_.Cells().MoveCursor(cursor_.at);
}

void TBoardInput::MoveKeyCursor(TKeyboardCursor cursor) {
    cursor_ = cursor;
    PlaceKeyCursor();
    emit CursorMoved(cursor_.at);
}
