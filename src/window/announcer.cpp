#include "window/announcer.h"

#include <QAccessible>

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void TAnnouncer::Add(const QString& news) {
    pending_ << news;
}

// A notification is heard as it is shown, so it is hidden first if a previous one still shows.
void TAnnouncer::Flush() {
    if (pending_.isEmpty()) return;
    setAccessibleName(pending_.join(u' '));
    pending_.clear();
    if (!QAccessible::isActive()) return;
    setVisible(false);
    setVisible(true);
}
