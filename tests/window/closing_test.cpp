#include "offscreen_main.h"
#include "window/controls/winner_message.h"
#include "window/program.h"
#include "window_input.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <random>

namespace {

// Where the close request comes in a game between two computers.
enum class TMoment { BeforeTheFirstMove, MidChain, MessageUp, AfterTheGame };

const char* Name(TMoment moment) {
    switch (moment) {
    case TMoment::BeforeTheFirstMove:
        return "before the first move";
    case TMoment::MidChain:
        return "mid-chain";
    case TMoment::MessageUp:
        return "while the winner message is up";
    case TMoment::AfterTheGame:
        return "after the game";
    }
    return "";
}

struct TClosingRun {
    TMoment moment = TMoment::MidChain;
    int32_t size = 5;
    int32_t strength = 500;
    int rounds = 0;           // mid-chain: event pump rounds before the close is posted
    bool queuedAfter = false; // a new game, a box ticked and a board press queued behind it

    QString Describe() const {
        return QStringLiteral("close %1, size %2, strength %3, after %4 rounds%5")
            .arg(QString::fromLatin1(Name(moment)))
            .arg(size)
            .arg(strength)
            .arg(rounds)
            .arg(queuedAfter ? QStringLiteral(", events queued behind it") : QString());
    }
};

struct TOutcome {
    int status = -1;
    bool closed = false;
    int messages = 0;
    int messagesAfterClose = 0;
    bool boardChangedAfterClose = false;
    bool computerMovedAfterClose = false;
    bool messageBoxLeftOpen = false;
    bool inProgress = false;
};

void PostClose(TMainWindow& window, bool queuedAfter) {
    QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
    if (!queuedAfter) return;
    ClickControl(window.NewGameButton(), TDelivery::Post);
    QMetaObject::invokeMethod(&window.NewGameButton(), &QPushButton::click, Qt::QueuedConnection);
    ClickControl(window.ComputerBox(1), TDelivery::Post);
    ClickControl(window.ComputerBox(2), TDelivery::Post);
    ClickControl(window.BoardView(), TDelivery::Post);
}

// Posts itself again for the given number of event pump rounds, then the close.
class TCountdown : public QObject {
    Q_OBJECT

  public:
    TCountdown(TMainWindow& window, int rounds, bool queuedAfter)
        : window_(window), left_(rounds), queuedAfter_(queuedAfter) {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

  protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        if (left_-- > 0)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        else
            PostClose(window_, queuedAfter_);
        return true;
    }

  private:
    TMainWindow& window_;
    int left_;
    bool queuedAfter_;
};

// Notes the state when the close request reaches the window.
class TCloseWatch : public QObject {
    Q_OBJECT

  public:
    explicit TCloseWatch(TMainWindow& window) : window_(window) { window.installEventFilter(this); }

    bool closed = false;
    TBoardGrid board{};
    uint32_t randomState = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && !closed) {
            closed = true;
            board = window_.Game().Board();
            randomState = window_.Game().RandomState();
        }
        return false;
    }

  private:
    TMainWindow& window_;
};

// One run of the program, both players computers, with a close at the given moment.
TOutcome Run(const TClosingRun& run) {
    TMainWindow window;
    window.ComputerBox(1).setChecked(true);
    window.SizeEdit().setValue(run.size);
    window.StrengthSlider().setValue(run.strength);
    TCloseWatch watch(window);
    TOutcome outcome;
    window.SetWinnerMessage([&](const QString& text) {
        ++outcome.messages;
        if (watch.closed) ++outcome.messagesAfterClose;
        if (run.moment == TMoment::MessageUp) {
            PostClose(window, run.queuedAfter);
            ShowWinnerMessage(&window, text);
        } else if (run.moment == TMoment::AfterTheGame) {
            PostClose(window, run.queuedAfter);
        }
    });
    // Show first: the close goes to the window the window system knows.
    window.show();
    if (run.moment == TMoment::BeforeTheFirstMove) PostClose(window, run.queuedAfter);
    QMetaObject::invokeMethod(&window.NewGameButton(), &QPushButton::click, Qt::QueuedConnection);
    std::optional<TCountdown> countdown;
    if (run.moment == TMoment::MidChain) countdown.emplace(window, run.rounds, run.queuedAfter);

    // A program that does not leave its loop fails with status 1 instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(20000);
    outcome.status = RunProgram(window);
    watchdog.stop();

    outcome.closed = watch.closed;
    outcome.inProgress = window.Game().InProgress();
    if (watch.closed) {
        outcome.boardChangedAfterClose = window.Game().Board() != watch.board;
        outcome.computerMovedAfterClose = window.Game().RandomState() != watch.randomState;
    }
    for (QWidget* top : QApplication::topLevelWidgets())
        outcome.messageBoxLeftOpen |= qobject_cast<QMessageBox*>(top) && top->isVisible();
    QCoreApplication::removePostedEvents(nullptr);
    return outcome;
}

// Each run leaves its loop with status 0 after the close, with no move and no message after it.
void Check(const TClosingRun& run, const TOutcome& outcome) {
    const QString what = run.Describe();
    QVERIFY2(outcome.closed, qPrintable(what));
    QVERIFY2(outcome.status == 0,
             qPrintable(what + QStringLiteral(": exit status %1").arg(outcome.status)));
    QVERIFY2(outcome.messagesAfterClose == 0, qPrintable(what));
    QVERIFY2(!outcome.boardChangedAfterClose, qPrintable(what));
    QVERIFY2(!outcome.computerMovedAfterClose, qPrintable(what));
    QVERIFY2(!outcome.messageBoxLeftOpen, qPrintable(what));
    QVERIFY2(!outcome.inProgress, qPrintable(what));
}

} // namespace

class TClosingTest : public QObject {
    Q_OBJECT

  private slots:
    void closingAtEachMoment_data() {
        QTest::addColumn<int>("moment");
        QTest::addColumn<bool>("queuedAfter");
        for (const TMoment moment : {TMoment::BeforeTheFirstMove, TMoment::MidChain,
                                     TMoment::MessageUp, TMoment::AfterTheGame}) {
            for (const bool queued : {false, true}) {
                QTest::addRow("%s%s", Name(moment), queued ? ", events queued behind" : "")
                    << int(moment) << queued;
            }
        }
    }

    void closingAtEachMoment() {
        QFETCH(int, moment);
        QFETCH(bool, queuedAfter);
        const TClosingRun run{TMoment(moment), 6, 500, 5, queuedAfter};
        const TOutcome outcome = Run(run);
        Check(run, outcome);
        if (QTest::currentTestFailed()) return;
        // A game of size 6 takes at least 11 moves, so mid-chain means before its end.
        QCOMPARE(outcome.messages,
                 run.moment == TMoment::MessageUp || run.moment == TMoment::AfterTheGame ? 1 : 0);
    }

    // Closes at random pump rounds of games of every size; CLOSING_SEED replays a seed.
    void closingAtRandomMoments() {
        const QByteArray given = qgetenv("CLOSING_SEED");
        const uint32_t seed = given.isEmpty() ? 20240605u : given.toUInt();
        std::mt19937 random(seed);
        const auto below = [&](uint32_t n) { return int(random() % n); };
        for (int i = 0; i < 40; ++i) {
            TClosingRun run;
            run.moment = TMoment(below(4));
            run.size = MinBoardSize + below(MaxBoardSize - MinBoardSize + 1);
            run.strength = 500 + below(101);
            // Up to a few rounds past the longest game, which then closes after it.
            run.rounds = below(uint32_t(2 * run.size * run.size - 2 * run.size + 5));
            run.queuedAfter = below(2) == 1;
            const TOutcome outcome = Run(run);
            Check(run, outcome);
            if (QTest::currentTestFailed()) {
                qWarning("closing seed %u, run %d", seed, i);
                return;
            }
        }
    }
};

OFFSCREEN_TEST_MAIN(TClosingTest)
#include "closing_test.moc"
