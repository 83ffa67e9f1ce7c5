#pragma once

#include "rules/board.h"
#include "window/board/board_scale.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>

// What a key on the board answered, shown for the eye as a screen reader says it: a box like a
// tooltip at an edge of the board view, placed clear of the keyboard cursor's crossing and of
// the pointer, and gone once it has been shown long enough to read, at the next answer, or at a
// new game. It paints its text itself, so assistive tools, which have heard the answer, find
// there no text and no name to say again; the pointer passes through it to the board view.
class TAnswerTip : public QWidget {
    Q_OBJECT

  public:
    // The area is where the tip may stand, in its parent's pixels: the board view's place.
    TAnswerTip(QWidget* parent, QRect area);

    // The answer replaces the one shown, if any, and stays for ShownTime.
    void Show(const QString& answer);
    void Clear();
    // The answer shown; empty once none is.
    const QString& Answer() const { return answer_; }
    // How long an answer stays: long enough to read it, within bounds.
    static std::chrono::milliseconds ShownTime(const QString& answer);

    // What the tip keeps clear of: the keyboard cursor's crossing, and the pointer's pixel in the
    // board view, with the crossing under it; none once the pointer has left the view.
    void AvoidCursor(TGridPoint crossing);
    void AvoidPointer(std::optional<QPoint> pixel);
    // The scale the board view draws at, which places the crossings in it.
    void FollowScale(TBoardScale scale);

  signals:
    // The answer has been shown for its time and is gone.
    void Expired();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Puts the tip at the first edge where it covers nothing to keep clear.
    void Place();
    QSize BoxFor(int width) const;

    QRect area_;
    QString answer_;
    TBoardScale scale_;
    TGridPoint cursor_{};
    std::optional<QPoint> pointer_;
    QTimer shown_{this};
};
