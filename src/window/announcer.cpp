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
    hide();
}

void TAnnouncer::Add(const QString& news) {
    pending_ << news;
}

// A notification is heard as it is shown, so it is hidden first if a previous one still shows.
void TAnnouncer::Flush() {
    if (pending_.isEmpty()) return;
    setAccessibleName(pending_.join(u' '));
    label_.setText(accessibleName());
    pending_.clear();
    if (!QAccessible::isActive()) return;
    toldSinceAsked_ += accessibleName().size() + NotificationWord;
    setVisible(false);
    setVisible(true);
}

std::chrono::milliseconds TAnnouncer::TakeTimeToSay() {
    const qsizetype told = toldSinceAsked_;
    toldSinceAsked_ = 0;
    return TimePerCharacter * told;
}
