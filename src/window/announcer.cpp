#include "window/announcer.h"

#include <QAccessible>
#include <algorithm>

namespace {

// Orca's default French voice says about fifteen characters a second and pauses after each
// sentence. A text begins once Orca has got to its event, after the echo of the key that
// brought it ("espace" takes 0.7 s), or after the texts still being said.
constexpr std::chrono::milliseconds TimePerCharacter{65};
constexpr std::chrono::milliseconds TimePerSentence{150};
constexpr std::chrono::milliseconds TimeToReact{300};
constexpr std::chrono::milliseconds KeyEcho{700};

std::chrono::milliseconds TimeToSay(const QString& text) {
    return TimePerCharacter * text.size() +
           TimePerSentence * std::max<qsizetype>(1, text.count(u'.'));
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* parent, TNow now)
    : QWidget(parent), timedAlways_(static_cast<bool>(now)),
      now_(now ? std::move(now) : TNow(TClock::now)) {
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    notification_.setObjectName(QStringLiteral("AnnouncerNews"));
    notification_.setGeometry(0, 0, 1, 1);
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

void TAnnouncer::Lead(const QString& news) {
    pending_.prepend(news);
}

// A notification is heard as it is shown. Once shown it stays so, and each news tells assistive
// tools it was hidden and shown again, as a notification shown anew would: the same events,
// without the window repainting what lies under it.
void TAnnouncer::Tell(const QString& reply) {
    if (pending_.isEmpty() && carried_.isEmpty() && reply.isEmpty()) return;
    const QString news = (carried_ + pending_).join(u' ');
    carried_.clear();
    pending_.clear();
    if (!news.isEmpty()) Told(news, true);
    if (!reply.isEmpty()) Told(reply, false);
    const QString text = news.isEmpty() ? reply : reply.isEmpty() ? news : news + u' ' + reply;
    setAccessibleName(text);
    label_.setText(text);
    if (!QAccessible::isActive()) return;
    if (!isVisible()) {
        show();
        return;
    }
    for (const QAccessible::Event change : {QAccessible::ObjectHide, QAccessible::ObjectShow}) {
        QAccessibleEvent event(&notification_, change);
        QAccessible::updateAccessibility(&event);
    }
}

// Nothing is said while no screen reader listens, and so nothing is cut short.
void TAnnouncer::Told(const QString& text, bool news) {
    if (!timedAlways_ && !(listening_ ? listening_() : QAccessible::isActive())) return;
    const TClock::time_point now = now_();
    std::erase_if(told_, [now](const TTold& told) { return told.end <= now; });
    const TClock::time_point begin =
        told_.empty() ? now + TimeToReact + (keyCame_ ? KeyEcho : std::chrono::milliseconds{})
                      : told_.back().end;
    keyCame_ = false;
    told_.push_back({text, begin + TimeToSay(text), news});
}

void TAnnouncer::KeyArrived() {
    const TClock::time_point now = now_();
    for (const TTold& told : told_)
        if (told.news && told.end > now) carried_ << told.text;
    told_.clear();
    keyCame_ = true;
}

QString TAnnouncer::TakeCarried() {
    QString carried = carried_.join(u' ');
    carried_.clear();
    if (!carried.isEmpty()) Told(carried, true);
    return carried;
}

std::chrono::milliseconds TAnnouncer::TimeLeftToSay() const {
    if (told_.empty()) return {};
    const auto left = told_.back().end - now_();
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(left),
                    std::chrono::milliseconds{0});
}
