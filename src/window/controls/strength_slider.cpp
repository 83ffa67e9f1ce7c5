#include "window/controls/strength_slider.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QWheelEvent>

namespace {

// A wheel's notch, in eighths of a degree.
constexpr int WheelNotch = 120;

} // namespace

TStrengthSlider::TStrengthSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // While dragged, the tooltip follows the handle.
    // Told before the value follows the handle.
    connect(this, &QSlider::sliderMoved, this, [this](int position) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        ShowValue(position, mapToGlobal(handle.bottomLeft()));
    });
}

void TStrengthSlider::ShowValue(int shown, QPoint globalPixel) {
    QToolTip::showText(globalPixel, QString::number(shown), this);
}

// The tooltip is shown here rather than set as the control's tooltip, which assistive tools
// would hear as its description; they read the value itself.
bool TStrengthSlider::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        ShowValue(value(), static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    return QSlider::event(event);
}

// A left click beside the handle first brings the handle under the pointer; the slider then
// drags it from there as from a press on it.
void TStrengthSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const QPoint at = event->position().toPoint();
        if (!handle.contains(at)) {
            const int span = groove.width() - handle.width();
            const int offset = at.x() - groove.x() - handle.width() / 2;
            setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), offset, span,
                                                     option.upsideDown));
        }
    }
    QSlider::mousePressEvent(event);
}

void TStrengthSlider::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    wheelRest_ += turn.y() != 0 ? turn.y() : turn.x();
    const int notches = wheelRest_ / WheelNotch;
    wheelRest_ -= notches * WheelNotch;
    if (notches != 0) {
        setValue(value() + notches * tickInterval());
        ShowValue(value(), event->globalPosition().toPoint());
    }
    event->accept();
}
