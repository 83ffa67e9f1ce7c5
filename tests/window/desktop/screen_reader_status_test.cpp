// Whether a screen reader listens, read from the AT-SPI bus launcher of a private session bus and
// followed as an assistive tool or the desktop changes its status, as they do: through the
// launcher's properties. Without a session bus, nobody listens.
#include "window/desktop/screen_reader_status.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString Launcher = QStringLiteral("org.a11y.Bus");
const QString LauncherPath = QStringLiteral("/org/a11y/bus");
// The launcher's signals come within milliseconds; this only bounds a failing run.
constexpr int SignalWait = 30000;

QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(Launcher, LauncherPath, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

// Sets one of the launcher's status properties, as Orca sets IsEnabled when it starts.
void SetStatus(const QString& property, bool on) {
    const QDBusMessage reply =
        Call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
             {QStringLiteral("org.a11y.Status"), property, QVariant::fromValue(QDBusVariant(on))});
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

// The launcher is started by D-Bus activation, as a desktop or a screen reader starts it, before
// any status is read.
void StartLauncher() {
    const QDBusMessage reply = Call(Launcher, QStringLiteral("GetAddress"), {});
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

} // namespace

class TScreenReaderStatusTest : public QObject {
    Q_OBJECT

  private slots:
    // Run first, on a bus where the launcher has not started: asking does not start it, and what
    // it says once started is followed all the same.
    void launcherStartedLater() {
        TScreenReaderStatus status;
        QVERIFY(!status.Listening());
        const QDBusMessage owned = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"))
            << Launcher);
        QCOMPARE(owned.arguments().value(0).toBool(), false);

        QSignalSpy changed(&status, &TScreenReaderStatus::Changed);
        StartLauncher();
        SetStatus(QStringLiteral("IsEnabled"), true);
        QVERIFY(changed.wait(SignalWait));
        QVERIFY(status.Listening());
        SetStatus(QStringLiteral("IsEnabled"), false);
        QTRY_VERIFY_WITH_TIMEOUT(!status.Listening(), SignalWait);
    }

    void nobodyAsked() {
        StartLauncher();
        TScreenReaderStatus status;
        QVERIFY(!status.Listening());
    }

    // Followed as it changes, and read as it stands at the first question. The launcher turns
    // accessibility on with the screen reader, and leaves it on when the screen reader goes.
    void followsChanges_data() {
        QTest::addColumn<QStringList>("turnedOn");
        QTest::addColumn<QStringList>("turnedOff");
        QTest::newRow("accessibility asked for, as a screen reader does")
            << QStringList{"IsEnabled"} << QStringList{"IsEnabled"};
        QTest::newRow("the desktop's screen reader turned on")
            << QStringList{"ScreenReaderEnabled"}
            << QStringList{"ScreenReaderEnabled", "IsEnabled"};
    }
    void followsChanges() {
        QFETCH(QStringList, turnedOn);
        QFETCH(QStringList, turnedOff);
        StartLauncher();
        TScreenReaderStatus status;
        QVERIFY(!status.Listening());
        QSignalSpy changed(&status, &TScreenReaderStatus::Changed);

        for (const QString& property : turnedOn) SetStatus(property, true);
        QVERIFY(changed.wait(SignalWait));
        QVERIFY(status.Listening());
        QVERIFY(TScreenReaderStatus().Listening());

        for (const QString& property : turnedOff) SetStatus(property, false);
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, SignalWait);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QVERIFY(!status.Listening());
    }

    // Run alone, with the session bus's address leading nowhere.
    void withoutBus() {
        QVERIFY(!QDBusConnection::sessionBus().isConnected());
        TScreenReaderStatus status;
        QVERIFY(!status.Listening());
    }
};

QTEST_GUILESS_MAIN(TScreenReaderStatusTest)
#include "screen_reader_status_test.moc"
