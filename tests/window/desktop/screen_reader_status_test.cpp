// Whether a screen reader listens, read from the AT-SPI bus launcher of a private session bus and
// followed as an assistive tool or the desktop changes its status, as they do: through the
// launcher's properties. Without a session bus, nobody listens.
#include "window/desktop/screen_reader_status.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <sys/types.h>
#include <utility>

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

// A launcher of the test's own on a connection of its own, giving the status properties it is
// handed.
class TFakeLauncher : public QDBusVirtualObject {
  public:
    explicit TFakeLauncher(QVariantMap properties)
        : connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                    QStringLiteral("fake launcher"))),
          properties_(std::move(properties)) {
        QVERIFY(connection_.registerVirtualObject(LauncherPath, this));
        QVERIFY(connection_.registerService(Launcher));
    }
    ~TFakeLauncher() override {
        connection_.unregisterObject(LauncherPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake launcher"));
    }
    TFakeLauncher(const TFakeLauncher&) = delete;
    TFakeLauncher& operator=(const TFakeLauncher&) = delete;

    // The launcher goes, as when its process ends.
    void Leave() const { QVERIFY(QDBusConnection(connection_).unregisterService(Launcher)); }

    int Asked() const { return asked_; }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QStringLiteral("GetAll")) return false;
        ++asked_;
        return connection.send(message.createReply(QVariant::fromValue(properties_)));
    }

  private:
    QDBusConnection connection_;
    QVariantMap properties_;
    int asked_ = 0;
};

} // namespace

class TScreenReaderStatusTest : public QObject {
    Q_OBJECT

  private slots:
    // Run first, on a bus where the launcher has not started: asking does not start it, and what
    // it says once started is followed all the same.
    void launcherStartedLater() {
        TScreenReaderStatus status;
        QVERIFY(!status.Listening());
        QTest::qWait(100);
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
        QTRY_VERIFY_WITH_TIMEOUT(status.Listening(), SignalWait);
        SetStatus(QStringLiteral("IsEnabled"), false);
        QTRY_VERIFY_WITH_TIMEOUT(!status.Listening(), SignalWait);
        QCOMPARE(changed.size(), 2);
    }

    void nobodyAsked() {
        StartLauncher();
        TScreenReaderStatus status;
        QVERIFY(!status.Listening());
    }

    // Followed as it changes, from one question to the next, and read as it stands at the first.
    // The launcher turns accessibility on with the screen reader, and leaves it on when the screen
    // reader goes.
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
        QTRY_VERIFY_WITH_TIMEOUT(status.Listening(), SignalWait);
        // Asked as the event loop starts.
        const TScreenReaderStatus fresh;
        QSignalSpy freshChanged(&fresh, &TScreenReaderStatus::Changed);
        QVERIFY(freshChanged.wait(SignalWait));
        QCOMPARE(freshChanged.first().first().toBool(), true);

        for (const QString& property : turnedOff) SetStatus(property, false);
        QTRY_VERIFY_WITH_TIMEOUT(!status.Listening(), SignalWait);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QVERIFY(!status.Listening());
    }

    // On a bus of its own, where a launcher of the test's gives its status as it likes: only a
    // true boolean counts, and nobody listens once the launcher has gone.
    void onlyATrueBoolean_data() {
        QTest::addColumn<QVariant>("screenReader");
        QTest::addColumn<QVariant>("accessibility");
        QTest::addColumn<bool>("listening");
        const QVariant no(QStringLiteral("no"));
        QTest::newRow("true booleans") << QVariant(true) << QVariant(true) << true;
        QTest::newRow("the screen reader alone") << QVariant(true) << QVariant(false) << true;
        QTest::newRow("strings \"no\"") << no << no << false;
        QTest::newRow("strings \"true\"")
            << QVariant(QStringLiteral("true")) << QVariant(QStringLiteral("true")) << false;
        QTest::newRow("numbers") << QVariant(1) << QVariant(uint(1)) << false;
        QTest::newRow("missing") << QVariant() << QVariant() << false;
    }
    void onlyATrueBoolean() {
        QFETCH(QVariant, screenReader);
        QFETCH(QVariant, accessibility);
        QFETCH(bool, listening);
        QVariantMap properties;
        if (screenReader.isValid())
            properties[QStringLiteral("ScreenReaderEnabled")] = screenReader;
        if (accessibility.isValid()) properties[QStringLiteral("IsEnabled")] = accessibility;
        {
            const TFakeLauncher launcher(properties);
            TScreenReaderStatus status;
            // One question at a time: once the launcher has the second, the first is answered.
            QTRY_VERIFY_WITH_TIMEOUT((status.Listening(), launcher.Asked() >= 2), SignalWait);
            QCOMPARE(status.Listening(), listening);
            if (!listening) return;
            launcher.Leave();
            QTRY_VERIFY_WITH_TIMEOUT(!status.Listening(), SignalWait);
        }
    }

    // On a session bus that the test stops after connecting to it, as a bus that hangs: the
    // first question is given up on within its bound and the later ones do not wait.
    void stoppedBus() {
        const pid_t bus = qEnvironmentVariableIntValue("STOPPED_BUS_PID");
        QVERIFY(bus > 0);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(kill(bus, SIGSTOP) == 0);
        QElapsedTimer asking;
        asking.start();
        TScreenReaderStatus status;
        const bool first = status.Listening();
        const qint64 firstTook = asking.restart();
        for (int i = 0; i < 20; ++i) status.Listening();
        const qint64 laterTook = asking.elapsed();
        kill(bus, SIGCONT);
        QVERIFY(!first);
        // libdbus's own wait is 25 s.
        QVERIFY2(firstTook < 10000, qPrintable(QString::number(firstTook)));
        QVERIFY2(laterTook < 10000, qPrintable(QString::number(laterTook)));
    }

    // With the session bus stopped before anything connects to it, or a socket that takes
    // connections and never speaks: nothing connects, within the bound.
    void silentBus() {
        QElapsedTimer asking;
        asking.start();
        TScreenReaderStatus status;
        QVERIFY(!status.Listening());
        QVERIFY2(asking.elapsed() < 10000, qPrintable(QString::number(asking.elapsed())));
        QVERIFY(!QDBusConnection(QStringLiteral("qt_default_session_bus")).isConnected());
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
