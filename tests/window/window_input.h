#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <functional>

// How a made-up event reaches the window: handled at once, or queued behind the events already
// waiting.
enum class TDelivery { Send, Post };

// A mouse event at a point of the window, as the window system delivers it.
inline void DeliverMouse(QWindow* window, QEvent::Type type, QPoint at, Qt::MouseButton button,
                         Qt::MouseButtons buttons, TDelivery delivery = TDelivery::Send) {
    const QPointF global = window->mapToGlobal(QPointF(at));
    if (delivery == TDelivery::Post) {
        QCoreApplication::postEvent(window, new QMouseEvent(type, at, global, button, buttons, {}));
        return;
    }
    QMouseEvent event(type, at, global, button, buttons, {});
    QCoreApplication::sendEvent(window, &event);
}

// A press and a release of the button at the point. Where heldBack() is true before either, that
// one and what follows are not delivered, as a window system holds back input to a window under
// a modal box.
inline void ClickAt(QWindow* window, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    TDelivery delivery = TDelivery::Send,
                    const std::function<bool()>& heldBack = {}) {
    for (const bool press : {true, false}) {
        if (heldBack && heldBack()) return;
        DeliverMouse(window, press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at,
                     button, press ? Qt::MouseButtons(button) : Qt::NoButton, delivery);
    }
}

// A left click at the centre of the control, through the window of its top-level widget.
inline void ClickControl(const QWidget& control, TDelivery delivery = TDelivery::Send) {
    const QWidget* top = control.window();
    ClickAt(top->windowHandle(), control.mapTo(top, control.rect().center()), Qt::LeftButton,
            delivery);
}
