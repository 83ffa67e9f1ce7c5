#pragma once

#include "game/turn_control.h"
#include "window/board/board_keys.h"
#include "window/board/board_view.h"
#include "window/board/coordinate_entry.h"
#include "window/board/keyboard_cursor.h"
#include "window/display_options.h"

#include <QObject>
#include <QPoint>
#include <optional>
#include <vector>

// What a person does on the board view, turned into crossings once: the pointer hovers the
// crossing under it, the keys move the keyboard cursor, a press or Space plays. It alone keeps
// the crossing hovered, the keyboard cursor and the hint, and it shows them, with the last move
// and the winning chain, on the board view and its accessible cells.
class TBoardInput : public QObject {
    Q_OBJECT

  public:
    TBoardInput(const TTurnControl& turns, TBoardView& view, const TDisplayOptions& options);

    // The crossing under the pointer where the player to move could place a link.
    std::optional<TGridPoint> Hovered() const { return hovered_; }
    // At the centre at each new game, then on the crossing last hovered or reached by the keys.
    TKeyboardCursor KeyCursor() const { return cursor_; }
    // The crossing of the hint shown, until the position changes.
    std::optional<TGridPoint> Hint() const { return hint_; }

    // From the board view.
    void PointerMoved(QPoint pixel);
    void PointerLeft();
    // Plays the crossing hovered; with none, the one under the press, as a pointer moved there
    // would hover it. Without a pixel, the crossing hovered only.
    void Pressed(std::optional<QPoint> pixel = std::nullopt);
    void KeyPressed(TBoardKey key);

    // What turn control reports, shown: a new game's board, a link placed, the position after a
    // take-back, the hint.
    void GameStarted();
    void LinkPlaced(int32_t player, TGridPoint point);
    // Returns where the take-back's notice is said: where the pointer rests if it hovers a
    // crossing again, else the cursor; Rehover then hovers again where the pointer rests.
    TGridPoint TakenBack();
    void Rehover();
    // Puts the cursor and the focus on the hint; returns whether the focus moving there says
    // the crossing.
    bool Hinted(THint hint);
    void HoverHint();
    // A person's move that let a won game go, marked until the position changes.
    void LosingMove(TGridPoint point);
    // The last move's mark and the winning chain, as the options and the game stand.
    void ShowMarks();
    void SetOptions(const TDisplayOptions& options);

  signals:
    // A press for turn control: the crossing to play, if any.
    void Press(std::optional<TGridPoint> crossing);
    // For the narrator: the cursor moved; Space or Enter on the cursor's crossing, hovered or
    // not; an arrow with no game in progress or at the edge; a letter that tells the game again.
    void CursorMoved(TGridPoint cursor);
    void PressKeyed(TGridPoint cursor, bool hovered);
    void NoGameKeyed();
    void EdgeReached();
    void RetellAsked(TBoardKey key);
    // A key that did nothing: Space or Enter where no link can go, an arrow with no game in
    // progress or at the edge, a key that needs a game with none.
    void KeyRefused();
    // A row and column being typed: each step, told before the cursor moves to the point
    // reached; and the typing given up.
    void GoToStepped(const TCoordinateEntry::TResult& step);
    void GoToCancelled();

  private:
    const TGame& Game() const { return turns_.Game(); }
    // The board as large as the view allows, with the option on; as it is, without. The view
    // draws at the scale last pushed, and the pointer is mapped through it.
    TBoardScale BoardScale() const;
    // The whole board drawn again, at that scale.
    void DrawBoard();
    // Hovers the crossing if the player to move could place a link there, and previews it.
    void Hover(TGridPoint crossing);
    void HoverByKey(TGridPoint crossing);
    // Marks the keyboard cursor where it stands, for the eye and for assistive tools.
    void PlaceKeyCursor();
    void MoveKeyCursor(TKeyboardCursor cursor);
    // The cursor sent to a point by a key, as an arrow sends it; returns whether it moved.
    bool SendKeyCursor(TGridPoint point);
    // The keys of a row and column typed; returns whether the key was one of them.
    bool GoToKey(TBoardKey key);
    void ToLastLink();

    const TTurnControl& turns_;
    TBoardView& view_;
    TDisplayOptions options_;
    std::optional<TGridPoint> hovered_;
    TKeyboardCursor cursor_ = CentreCursor(MaxBoardSize);
    std::optional<TGridPoint> hint_;
    TCoordinateEntry entry_;
    // Where the pointer, or a key, last hovered, in the view's pixels: hovered again after a
    // take-back.
    std::optional<QPoint> lastPointer_;
};
