// The window's sounds, with the player replaced by a record of what is asked: which sound each
// moment of a game asks for, none while the "Sons" entry is off, and the entry itself: off at
// first, on while a screen reader listens until the player chooses, the choice kept.
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/display_options.h"
#include "window/main_window.h"
#include "window/sound_player.h"
#include "window/wording.h"

#include <QDir>
#include <QSettings>
#include <functional>
#include <memory>

namespace {

QString NameOf(TSound sound) {
    switch (sound) {
    case TSound::OwnMove:
        return QStringLiteral("own move");
    case TSound::ComputerMove:
        return QStringLiteral("computer's move");
    case TSound::Refused:
        return QStringLiteral("refused");
    case TSound::Threat:
        return QStringLiteral("threat");
    case TSound::Win:
        return QStringLiteral("win");
    }
    return {};
}

class TRecordedSounds final : public TSoundPlayer {
  public:
    explicit TRecordedSounds(QStringList& asked) : asked_(asked) {}
    void Play(TSound sound) override { asked_ << NameOf(sound); }

  private:
    QStringList& asked_;
};

// A window whose sounds are recorded from the start, on or off as asked.
struct TSoundGame : TWindowGame {
    QStringList asked;

    explicit TSoundGame(bool on) {
        window.SetSoundPlayer(std::make_unique<TRecordedSounds>(asked));
        window.SoundsEntry().setChecked(on);
    }
};

void PostKey(QWidget& widget, Qt::Key key) {
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

using TPlay = std::function<void(TSoundGame&)>;

} // namespace

class TSoundsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { ForgetKeptOptions(); }

    void asked_data() {
        QTest::addColumn<TPlay>("play");
        QTest::addColumn<QStringList>("sounds");
        const QString own = QStringLiteral("own move"),
                      computer = QStringLiteral("computer's move"),
                      refused = QStringLiteral("refused"), threat = QStringLiteral("threat"),
                      win = QStringLiteral("win");
        QTest::newRow("a person's move, by the pointer and by the keys")
            << TPlay([](TSoundGame& game) {
                   game.StartHumanGame(6);
                   game.Click({3, 3});
                   game.Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
               })
            << QStringList{own, own};
        QTest::newRow("the computer's answer, after the person's move")
            << TPlay([](TSoundGame& game) {
                   game.window.SizeEdit().setValue(6);
                   game.window.StartNewGame();
                   game.Click({3, 3});
               })
            << QStringList{own, computer};
        QTest::newRow("the computer's opening") << TPlay([](TSoundGame& game) {
            game.window.ComputerBox(1).setChecked(true);
            game.window.ComputerBox(2).setChecked(false);
            game.window.StartNewGame();
        }) << QStringList{computer};
        // Red comes one crossing from winning, in place of its move's sound (blue does not);
        // then the winning move sounds the win alone.
        QTest::newRow("threats and the win") << TPlay([](TSoundGame& game) {
            game.StartHumanGame(3);
            game.PlayRedToTheBrinkOfAWin();
            game.Click({1, 5});
        }) << QStringList{own, own, threat, own, win};
        QTest::newRow("the computer's win") << TPlay([](TSoundGame& game) {
            game.StartHumanGame(3);
            game.PlayRedToTheBrinkOfAWin();
            game.window.ComputerBox(1).setChecked(true);
        }) << QStringList{own, own, threat, own, win};
        QTest::newRow("keys that do nothing: arrows and Space with no game, Ctrl+Z, H")
            << TPlay([](TSoundGame& game) {
                   game.Keys({Qt::Key_Left, Qt::Key_Space});
                   QTest::keyClick(&game.window.BoardView(), Qt::Key_Z, Qt::ControlModifier);
                   QTest::keyClick(&game.window.BoardView(), Qt::Key_H);
               })
            << QStringList{refused, refused, refused, refused};
        QTest::newRow("Space on a link, an arrow at the edge") << TPlay([](TSoundGame& game) {
            game.StartHumanGame(3);
            game.Keys({Qt::Key_Space, Qt::Key_Space});
            // Up to the edge, and once more.
            for (std::optional<TKeyboardCursor> at; at != game.window.KeyCursor();) {
                at = game.window.KeyCursor();
                game.Keys({Qt::Key_Up});
            }
        }) << QStringList{own, refused, refused};
        // Space while the computer is to move, handled in the event pump of the person's move.
        QTest::newRow("a press while the computer is to move") << TPlay([](TSoundGame& game) {
            game.window.SizeEdit().setValue(6);
            game.window.StartNewGame();
            PostKey(game.window.BoardView(), Qt::Key_Space);
            game.Click({3, 3});
        }) << QStringList{own, refused, computer};
        QTest::newRow("moves taken back and played again") << TPlay([](TSoundGame& game) {
            game.window.SizeEdit().setValue(6);
            game.window.StartNewGame();
            game.Click({3, 3});
            game.asked.clear();
            game.window.Turns().TakeBack();
            game.window.Turns().Redo();
        }) << QStringList{own, computer};
    }

    // The sound each moment asks for, on; and none at all with the entry off.
    void asked() {
        QFETCH(TPlay, play);
        QFETCH(QStringList, sounds);
        TSoundGame on(true);
        play(on);
        QCOMPARE(on.asked, sounds);
        TSoundGame off(false);
        play(off);
        QCOMPARE(off.asked, QStringList{});
    }

    // Off at first; while the player has not chosen, on while a screen reader listens, and
    // nothing saved; once chosen, kept for the next window, whoever listens.
    void entry() {
        {
            TSoundGame game(false);
            game.window.SoundsEntry().setChecked(false);
        }
        ForgetKeptOptions();
        TWindowGame first;
        QCOMPARE(first.window.SoundsEntry().text(), SoundsEntry());
        QVERIFY(first.window.SoundsEntry().isCheckable());
        QVERIFY(first.window.SettingsMenu().actions().contains(&first.window.SoundsEntry()));
        QVERIFY(!first.window.SoundsEntry().isChecked());
        QStringList asked;
        first.window.SetSoundPlayer(std::make_unique<TRecordedSounds>(asked));
        first.Keys({Qt::Key_Left});
        QCOMPARE(asked, QStringList{});
        emit first.window.ScreenReader().Changed(true);
        QVERIFY(first.window.SoundsEntry().isChecked());
        first.Keys({Qt::Key_Left});
        QCOMPARE(asked, QStringList{QStringLiteral("refused")});
        emit first.window.ScreenReader().Changed(false);
        QVERIFY(!first.window.SoundsEntry().isChecked());
        emit first.window.ScreenReader().Changed(true);
        QVERIFY(!TDisplayOptions::Load().sounds);

        // Chosen off while a screen reader listens: kept, and the screen reader no longer counts.
        first.window.SoundsEntry().setChecked(false);
        QCOMPARE(TDisplayOptions::Load().sounds, std::optional<bool>(false));
        emit first.window.ScreenReader().Changed(false);
        emit first.window.ScreenReader().Changed(true);
        QVERIFY(!first.window.SoundsEntry().isChecked());
        first.Keys({Qt::Key_Left});
        QCOMPARE(asked.size(), 1);

        TWindowGame next;
        emit next.window.ScreenReader().Changed(true);
        QVERIFY(!next.window.SoundsEntry().isChecked());
        next.window.SoundsEntry().setChecked(true);
        TWindowGame third;
        QVERIFY(third.window.SoundsEntry().isChecked());
        QCOMPARE(QSettings(QStringLiteral("trivonnes"), QStringLiteral("trivonnes"))
                     .value(QStringLiteral("sound/on"))
                     .toString(),
                 QStringLiteral("true"));
    }
};

OFFSCREEN_TEST_MAIN(TSoundsTest)
#include "sounds_test.moc"
