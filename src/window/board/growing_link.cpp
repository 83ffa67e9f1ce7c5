#include "window/board/growing_link.h"

#include "window/board/board_picture.h"

#include <QPainter>
#include <algorithm>

void TGrowingLinkLayer::KeepUnder(const QImage& picture, TGridPoint crossing, int32_t player) {
    const QRect area = LinkArea(crossing, player);
    under_ = TUnder{crossing, player, area, picture.copy(area)};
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

// The picture before the link, then the link from its middle out, with the pen that draws it
// into the picture. Grown whole, the link is the picture's own.
void TGrowingLinkLayer::Paint(QPainter& painter) const {
    if (!growth_ || !under_ || growth_->share >= 1) return;
    painter.drawImage(under_->area.topLeft(), under_->pixels);
    const double share = std::max(growth_->share, 0.0);
    if (share == 0) return;
    const auto [from, to] = LinkLine(under_->crossing, under_->player);
    const QPointF middle = (QPointF(from) + QPointF(to)) / 2;
    painter.setPen(PlayerLinkPen(under_->player));
    painter.drawLine(middle + (QPointF(from) - middle) * share,
                     middle + (QPointF(to) - middle) * share);
}
