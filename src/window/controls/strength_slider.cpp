#include "window/controls/strength_slider.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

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

QRect TStrengthSlider::HandlePlace() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

// A click beside the handle, with the left or the middle button, first brings the handle to the
// tick mark nearest to the pointer, which is then within the handle; the slider then drags it
// from there as from a press on its middle. Passed on as it came, the press would step the
// value by a page, again and again while held, or set it to the pixel's value between ticks.
void TStrengthSlider::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if ((event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton) ||
        HandlePlace().contains(at)) {
        QSlider::mousePressEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const int handleWidth = HandlePlace().width();
    const int span = groove.width() - handleWidth;
    const int offset = at.x() - groove.x() - handleWidth / 2;
    const int exact =
        QStyle::sliderValueFromPosition(minimum(), maximum(), offset, span, option.upsideDown);
    const int ticks = (exact - minimum() + tickInterval() / 2) / tickInterval();
    const int tick = std::min(minimum() + ticks * tickInterval(), maximum());
    setValue(tick);
    const QPointF middle = QRectF(HandlePlace()).center();
    QMouseEvent onHandle(event->type(), middle, mapToGlobal(middle), event->button(),
                         event->buttons(), event->modifiers());
    QSlider::mousePressEvent(&onHandle);
    // The middle button sets the value from the pixel pressed, which may lie between ticks.
    setValue(tick);
    event->setAccepted(onHandle.isAccepted());
}

// The style's focus frame round the whole slider: as the style draws it for the other controls,
// which shows it once the focus has been moved from the keyboard.
void TStrengthSlider::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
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
