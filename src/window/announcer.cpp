#include "window/announcer.h"

#include <QAccessible>

namespace {

// Orca's default voice says about eleven characters a second, and "notification" before each
// news.
constexpr std::chrono::milliseconds TimePerCharacter{90};
constexpr qsizetype NotificationWord = 13;

} // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    // Shown with the notification, so that assistive tools find it, and drawn in no colour.
    label_.setGeometry(0, 0, 1, 1);
    QPalette unseen = label_.palette();
    unseen.setColor(QPalette::WindowText, Qt::transparent);
    label_.setPalette(unseen);
    // Nothing of it is seen, so its news are never painted: laying out each news in a label
    // would cost a game between computers more than all else that assistive tools are told.
    setUpdatesEnabled(false);
    hide();
}

void TAnnouncer::Add(const QString& news) {
    pending_ << news;
}

// A notification is heard as it is shown. Once shown it stays so, and each news tells assistive
// tools it was hidden and shown again, as a notification shown anew would: the same events,
// without the window repainting what lies under it.
void TAnnouncer::Flush() {
    if (pending_.isEmpty()) return;
    setAccessibleName(pending_.join(u' '));
    label_.setText(accessibleName());
    pending_.clear();
    if (!QAccessible::isActive()) return;
    toldSinceAsked_ += accessibleName().size() + NotificationWord;
    if (!isVisible()) {
        show();
        return;
    }
    for (const QAccessible::Event change : {QAccessible::ObjectHide, QAccessible::ObjectShow}) {
        QAccessibleEvent event(this, change);
        QAccessible::updateAccessibility(&event);
    }
}

std::chrono::milliseconds TAnnouncer::TakeTimeToSay() {
    const qsizetype told = toldSinceAsked_;
    toldSinceAsked_ = 0;
    return TimePerCharacter * told;
}
