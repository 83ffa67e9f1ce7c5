#include "window/desktop/screen_reader_status.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

constexpr QLatin1String LauncherService("org.a11y.Bus");
constexpr QLatin1String LauncherPath("/org/a11y/bus");
constexpr QLatin1String StatusInterface("org.a11y.Status");
constexpr QLatin1String PropertiesInterface("org.freedesktop.DBus.Properties");
constexpr QLatin1String ScreenReaderEnabled("ScreenReaderEnabled");
constexpr QLatin1String IsEnabled("IsEnabled");
// The launcher answers at once when it runs; a bus that does not is given up on quickly.
constexpr int FirstReadTimeoutMs = 2000;

} // namespace

TScreenReaderStatus::TScreenReaderStatus(QObject* parent) : QObject(parent) {}

bool TScreenReaderStatus::Listening() {
    if (!following_) StartFollowing();
    return screenReaderEnabled_ || accessibilityEnabled_;
}

// Follows the changes before reading the status, so that none falls between the two.
void TScreenReaderStatus::StartFollowing() {
    following_ = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // The slot's signature as Qt normalizes it, without spaces, which clang-format would add.
    // clang-format off
    bus.connect(LauncherService, LauncherPath, PropertiesInterface,
                QStringLiteral("PropertiesChanged"), this,
                SLOT(PropertiesChanged(QString,QVariantMap,QStringList)));
    // clang-format on
    QDBusMessage getAll = QDBusMessage::createMethodCall(
        LauncherService, LauncherPath, PropertiesInterface, QStringLiteral("GetAll"));
    getAll << StatusInterface;
    // A launcher that is not running has no screen reader to tell of: it is not started for that.
    getAll.setAutoStartService(false);
    const QDBusReply<QVariantMap> all = bus.call(getAll, QDBus::Block, FirstReadTimeoutMs);
    if (all.isValid()) Take(all.value());
}

void TScreenReaderStatus::PropertiesChanged(const QString& interface, const QVariantMap& changed,
                                            const QStringList&) {
    if (interface != StatusInterface) return;
    const bool before = screenReaderEnabled_ || accessibilityEnabled_;
    Take(changed);
    const bool now = screenReaderEnabled_ || accessibilityEnabled_;
    if (now != before) emit Changed(now);
}

void TScreenReaderStatus::Take(const QVariantMap& properties) {
    if (const auto found = properties.find(ScreenReaderEnabled); found != properties.end())
        screenReaderEnabled_ = found->toBool();
    if (const auto found = properties.find(IsEnabled); found != properties.end())
        accessibilityEnabled_ = found->toBool();
}
