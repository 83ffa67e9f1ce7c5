#pragma once

#include "rules/board.h"
#include "window/board/board_scale.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <optional>

class QPainter;

// How far a link has grown on the screen: from its crossing towards its two dots, a share of the
// way from 0 (nothing yet) to 1 (the whole link).
struct TGrowth {
    TGridPoint crossing;
    double share = 0;

    friend bool operator==(TGrowth, TGrowth) = default;
};

// The board view's layer that shows the link last drawn into the board's picture part grown,
// over the picture as it was before that link: the view keeps, as it draws each link, the few
// pixels that the link covers. Once no growth is shown, the screen is the picture again.
class TGrowingLinkLayer {
  public:
    // Before the player's link on the crossing is drawn into the picture, at its scale.
    void KeepUnder(const QImage& picture, TBoardScale scale, TGridPoint crossing, int32_t player);
    // The picture was drawn again whole: no link can grow until the next one is drawn.
    void Forget();
    // Shows the growth, or none; a growth of any link but the last drawn shows nothing. Returns
    // the pixels that may have changed on the screen.
    QRect Show(std::optional<TGrowth> growth);
    std::optional<TGrowth> Shown() const { return growth_; }
    // Over the board's picture, under the preview and the marks.
    void Paint(QPainter& painter) const;

  private:
    struct TUnder {
        TGridPoint crossing;
        int32_t player = 0;
        TBoardScale scale;
        QRect area;
        QImage pixels;
    };
    std::optional<TUnder> under_;
    std::optional<TGrowth> growth_;
};
