#include "window/desktop/accessibility_start.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

constexpr char AlwaysOnVariable[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

// Sends the window's activation and its focused control to the bridge, if the window is still
// the active one.
void TellActivation(QWidget* window) {
    if (!window->isActiveWindow()) return;
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent activation(window, active);
    QAccessible::updateAccessibility(&activation);
    if (QWidget* focused = QApplication::focusWidget()) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

class TActivationWitness final : public QAccessible::ActivationObserver {
  public:
    TActivationWitness() = default;
    TActivationWitness(const TActivationWitness&) = delete;
    TActivationWitness& operator=(const TActivationWitness&) = delete;
    TActivationWitness(TActivationWitness&&) = delete;
    TActivationWitness& operator=(TActivationWitness&&) = delete;
    ~TActivationWitness() override = default;

    void accessibilityActiveChanged(bool active) override {
        // A window active now was activated while nobody could be told. Qt's bridge tells its
        // observers before it makes what sends its events, so the news waits for the event loop.
        QWidget* window = active ? QApplication::activeWindow() : nullptr;
        if (window == nullptr) return;
        QTimer::singleShot(0, window, [window] { TellActivation(window); });
    }
};

} // namespace

void AllowAccessibilityAtAnyTime() {
    if (!qEnvironmentVariableIsSet(AlwaysOnVariable)) qputenv(AlwaysOnVariable, "1");
}

void TellActiveWindowWhenAccessibilityStarts() {
    static TActivationWitness witness;
    QAccessible::installActivationObserver(&witness);
}
