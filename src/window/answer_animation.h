#pragma once

#include "rules/board.h"
#include "window/board/board_view.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

// The computer's answer, seen as it comes: its link grows on the board view from its crossing
// to its two dots over a quarter of a second, easing into place. On the screen only: the game,
// the board's picture and every press are as they would be without it, and once it has ended
// the view shows the picture again.
class TAnswerAnimation : public QObject {
    Q_OBJECT

  public:
    // A steady clock's reading; tests bring one of their own to drive the growth.
    using TClock = std::function<std::chrono::milliseconds()>;
    static constexpr std::chrono::milliseconds Length{250};

    explicit TAnswerAnimation(TBoardView& view);

    // Whether the computer's answers grow ("Animer la réponse de l'ordinateur"); off ends the
    // growth under way.
    void SetOn(bool on);
    // A link just drawn on the crossing: grows, while on, if it is the computer's answer to a
    // person; a person's own link, and every move between two computers, stand at once.
    void LinkPlaced(TGridPoint crossing, bool answerToPerson);
    // Grows the link just drawn on the crossing, from nothing; one growing still ends first.
    void Start(TGridPoint crossing);
    // Ends the growth under way, if any: the view shows the picture.
    void Stop();
    bool Running() const { return crossing_.has_value(); }
    void SetClock(TClock clock) { clock_ = std::move(clock); }

  signals:
    // The link stands whole on the screen again: the growth ran its length or was stopped.
    void Ended();

  private:
    void ShowFrame();

    TBoardView& view_;
    TClock clock_;
    QTimer frames_;
    bool on_ = false;
    std::optional<TGridPoint> crossing_;
    std::chrono::milliseconds started_{};
};
