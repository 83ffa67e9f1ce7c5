#include "window/board/growing_link.h"

#include "window/board/board_picture.h"

#include <QPainter>
#include <algorithm>

void TGrowingLinkLayer::KeepUnder(const QImage& picture, TBoardScale scale, TGridPoint crossing,
                                  int32_t player) {
    const QRect area = LinkArea(crossing, player, scale);
    under_ = TUnder{crossing, player, scale, area, picture.copy(area)};
    growth_.reset();
}

void TGrowingLinkLayer::Forget() {
    under_.reset();
    growth_.reset();
}

QRect TGrowingLinkLayer::Show(std::optional<TGrowth> growth) {
    if (growth && (!under_ || growth->crossing != under_->crossing)) growth.reset();
    if (growth_ == growth) return {};
    growth_ = growth;
    return under_ ? under_->area : QRect();
}

// The picture before the link, then the link from its middle out, of the width and colour that
// draw it into the picture. Grown whole, the link is the picture's own.
void TGrowingLinkLayer::Paint(QPainter& painter) const {
    if (!growth_ || !under_ || growth_->share >= 1) return;
    painter.drawImage(under_->area.topLeft(), under_->pixels);
    const double share = std::max(growth_->share, 0.0);
    if (share == 0) return;
    DrawLinkPart(painter, under_->crossing, under_->player, share, under_->scale);
}
