#include "window/desktop/screen_reader_status.h"

#include "window/desktop/session_bus_probe.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QTimer>
#include <chrono>

namespace {

constexpr QLatin1String LauncherService("org.a11y.Bus");
constexpr QLatin1String LauncherPath("/org/a11y/bus");
constexpr QLatin1String StatusInterface("org.a11y.Status");
constexpr QLatin1String PropertiesInterface("org.freedesktop.DBus.Properties");
constexpr QLatin1String ScreenReaderEnabled("ScreenReaderEnabled");
constexpr QLatin1String IsEnabled("IsEnabled");
// The launcher answers at once when it runs; a bus that does not is given up on quickly.
constexpr int AnswerTimeoutMs = 2000;
// The name under which Qt keeps its connection to the session bus once made.
constexpr QLatin1String QtSessionBusName("qt_default_session_bus");

// A status property that is a true boolean; a string, a number or anything else is not.
bool IsOn(const QVariantMap& properties, QLatin1String name) {
    const QVariant value = properties.value(name);
    return value.typeId() == QMetaType::Bool && value.toBool();
}

} // namespace

// The first question is asked once the event loop runs, as the window shows: its answer is in
// long before the first game between computers needs it.
TScreenReaderStatus::TScreenReaderStatus(QObject* parent) : QObject(parent) {
    QTimer::singleShot(0, this, [this] {
        if (!asked_) FirstQuestion();
    });
}

bool TScreenReaderStatus::Listening() {
    if (!asked_)
        FirstQuestion();
    else if (!asking_)
        Ask();
    return listening_;
}

void TScreenReaderStatus::FirstQuestion() {
    asked_ = true;
    // Connecting waits for the bus with libdbus's default of 25 s: a bus that does not answer a
    // bounded question first is not connected to. Qt's own connection, when its accessibility
    // bridge has made it, is already there.
    if (!QDBusConnection(QtSessionBusName).isConnected() && SilentSessionBus(SessionBusBound))
        busUsable_ = false;
    Ask();
}

// Asks for the launcher's status without waiting; false when there is no bus to ask.
bool TScreenReaderStatus::Ask() {
    if (!busUsable_) return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        busUsable_ = false;
        return false;
    }
    QDBusMessage getAll = QDBusMessage::createMethodCall(
        LauncherService, LauncherPath, PropertiesInterface, QStringLiteral("GetAll"));
    getAll << StatusInterface;
    // A launcher that is not running has no screen reader to tell of: it is not started for that.
    getAll.setAutoStartService(false);
    asking_ = bus.callWithCallback(getAll, this, SLOT(Answered(QDBusMessage)),
                                   SLOT(Failed(QDBusError)), AnswerTimeoutMs);
    return asking_;
}

void TScreenReaderStatus::Answered(const QDBusMessage& reply) {
    const auto properties = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    Take(IsOn(properties, ScreenReaderEnabled) || IsOn(properties, IsEnabled));
}

// No launcher (it went, or never ran), or no answer in time: nobody listens.
void TScreenReaderStatus::Failed(const QDBusError&) {
    Take(false);
}

void TScreenReaderStatus::Take(bool listening) {
    asking_ = false;
    if (listening == listening_) return;
    listening_ = listening;
    emit Changed(listening);
}
