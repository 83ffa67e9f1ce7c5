// The window's commands on a window of their own, driven by a turn control: which entries and
// keys are greyed in each state of the game, and what a key does, greyed or not, with the focus
// on a plain control or in a text.
#include "game/turn_control.h"
#include "offscreen_main.h"
#include "window/commands.h"
#include "window/wording.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

namespace {

// Turn control with nothing to show; its pump runs what the test queues for it.
struct TQuietTurns : TTurnListener {
    std::function<void()> inPump;
    TTurnControl turns{*this, [this] {
                           if (inPump) std::exchange(inPump, nullptr)();
                       }};
    void GameStarted() override {}
    void LinkPlaced(int32_t, TGridPoint) override {}
    void MoveShown() override {}
    void Won(int32_t) override {}
    void TakenBack(const std::vector<TGridPoint>&) override {}
    void Hinted(THint) override {}
    void PressRefused() override {}
    void CommandDone() override {}
    void Closed() override {}
};

// The entries that can act, in the menu's order: the commands, not the options.
QStringList Enabled(TCommands& commands) {
    QStringList entries;
    for (const QAction* entry : commands.Menu().actions())
        if (!entry->isSeparator() && !entry->isCheckable() && !entry->menu() && entry->isEnabled())
            entries << entry->text();
    return entries;
}

} // namespace

class TCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void greyed_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("enabled");
        const QString newGame = NewGameCaption(), quit = QuitEntry(), help = HelpEntry();
        QTest::newRow("no game") << "no game" << QStringList{newGame, quit, help};
        QTest::newRow("a move played")
            << "a move played" << QStringList{TakeBackEntry(), HintEntry(), newGame, quit, help};
        QTest::newRow("taken back")
            << "taken back" << QStringList{RedoEntry(), HintEntry(), newGame, quit, help};
        QTest::newRow("in the pump") << "in the pump" << QStringList{newGame, quit, help};
        QTest::newRow("closing") << "closing" << QStringList{};
    }

    // Each entry is greyed exactly when turn control says its command cannot act.
    void greyed() {
        QFETCH(QString, state);
        QFETCH(QStringList, enabled);
        QWidget window;
        TCommands commands(window);
        TQuietTurns quiet;
        TTurnControl& turns = quiet.turns;
        turns.SetComputer(BluePlayer, false);
        QStringList seen;
        if (state != QStringLiteral("no game")) turns.NewGame(4);
        if (state == QStringLiteral("in the pump"))
            quiet.inPump = [&] {
                commands.Enable(turns);
                seen = Enabled(commands);
            };
        if (state != QStringLiteral("no game") && state != QStringLiteral("closing"))
            turns.PlayMove({3, 3});
        if (state == QStringLiteral("taken back")) turns.TakeBack();
        if (state == QStringLiteral("closing")) turns.Close();
        if (seen.isEmpty()) {
            commands.Enable(turns);
            seen = Enabled(commands);
        }
        QCOMPARE(seen, enabled);
    }

    void keys_data() {
        QTest::addColumn<bool>("inText");
        QTest::newRow("on a button") << false;
        QTest::newRow("in a text") << true;
    }

    // A command's key acts wherever the focus is; greyed, taking back and playing again say why
    // they did nothing, and the hint's key types nothing into a text. In a text, Ctrl+Z undoes
    // the typing instead.
    void keys() {
        QFETCH(bool, inText);
        QWidget window;
        QPushButton button(&window);
        QLineEdit text(&window);
        TCommands commands(window);
        commands.LeaveUndoTo(text);
        TQuietTurns quiet;
        quiet.turns.SetComputer(BluePlayer, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget& focus = inText ? static_cast<QWidget&>(text) : button;
        focus.setFocus();
        QSignalSpy takeBack(&commands, &TCommands::TakeBack),
            takeBackRefused(&commands, &TCommands::TakeBackRefused),
            redoRefused(&commands, &TCommands::RedoRefused), hint(&commands, &TCommands::Hint);

        commands.Enable(quiet.turns);
        QTest::keyClick(&focus, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&focus, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(&focus, Qt::Key_H);
        QCOMPARE(takeBackRefused.count(), inText ? 0 : 1);
        QCOMPARE(redoRefused.count(), 1);
        QCOMPARE(hint.count(), 0);
        QCOMPARE(text.text(), QString());

        quiet.turns.NewGame(4);
        quiet.turns.PlayMove({3, 3});
        commands.Enable(quiet.turns);
        if (inText) QTest::keyClicks(&text, QStringLiteral("7"));
        QTest::keyClick(&focus, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&focus, Qt::Key_H);
        QCOMPARE(takeBack.count(), inText ? 0 : 1);
        QCOMPARE(hint.count(), 1);
        QCOMPARE(text.text(), QString());
    }
};

OFFSCREEN_TEST_MAIN(TCommandsTest)
#include "commands_test.moc"
