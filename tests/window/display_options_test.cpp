// The two display options of the strip's menu: the last move's mark and the winning chain,
// drawn on the screen only, off at first, and kept between runs in the test settings.
#include "game_fixture.h"
#include "offscreen_main.h"
#include "standard_error.h"
#include "window/announcer.h"
#include "window/display_options.h"
#include "window/main_window.h"
#include "window/wording.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QToolTip>
#include <functional>
#include <sys/stat.h>

namespace {

const QColor Gold(255, 200, 0);

QImage Drawing(const TBoardGrid& board, int32_t size) {
    QImage picture(474, 415, QImage::Format_RGB32);
    DrawBoardPicture(picture, board, size);
    return picture;
}

// The view's screen as the focus elsewhere leaves it, from its own paint.
QImage Screen(TMainWindow& window) {
    return window.BoardView().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString Heard(TMainWindow& window) {
    return window.findChild<TAnnouncer*>()->accessibleName();
}

// The game of size 3 that red has just won down its first column, with the pointer off the
// board and the focus on the button.
void RedWins(TWindowGame& game) {
    game.StartHumanGame(3);
    game.PlayRedToTheBrinkOfAWin();
    game.window.Turns().PlayMove({1, 5});
    game.window.NewGameButton().setFocus();
}

// The settings file where QSettings keeps the program's settings, as earlier versions wrote them;
// asked of QSettings once, at the first test, for QSettings opens what it finds there.
QString SettingsFile() {
    static const QString path =
        QSettings(QStringLiteral("trivonnes"), QStringLiteral("trivonnes")).fileName();
    return path;
}

void WriteSettings(const QByteArray& text) {
    QFile file(SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

QByteArray SettingsText() {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts something else in the settings file's place, after the test's own file is gone.
void ReplaceSettings(const std::function<bool(const QByteArray&)>& make) {
    QFile::remove(SettingsFile());
    QVERIFY(make(QFile::encodeName(SettingsFile())));
}

} // namespace

class TDisplayOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QDir(QFileInfo(SettingsFile()).path()).removeRecursively();
        TDisplayOptions{}.Save();
    }

    // Off, the screen is the board's picture and the preview, as ever: during a game and once
    // won.
    void offAtFirst() {
        QVERIFY(!TDisplayOptions::Load().markLastMove);
        TWindowGame game;
        QCOMPARE(game.window.LastMoveEntry().text(), QStringLiteral("Marquer le dernier coup"));
        QCOMPARE(game.window.WinningChainEntry().text(),
                 QStringLiteral(u"Montrer la cha\u00eene gagnante"));
        QVERIFY(!game.window.LastMoveEntry().isChecked());
        QVERIFY(!game.window.WinningChainEntry().isChecked());
        game.StartHumanGame(4);
        game.Click({3, 3});
        game.Hover({5, 5});
        QVERIFY(Screen(game.window) == game.window.BoardView().Picture());
        TWindowGame won;
        RedWins(won);
        QVERIFY(Screen(won.window) == won.window.BoardView().Picture());
        // Nor is the chain told: the winning move's news is the last heard.
        QVERIFY(!Heard(won.window).contains(QStringLiteral(u"Cha\u00eene gagnante")));
        QVERIFY(!Heard(won.window).isEmpty());
    }

    // On, the last link carries its mark and the winning chain is drawn wider in the winner's
    // colour, on the screen only; each option turned off takes its marks away.
    void marksOnTheScreenOnly() {
        TWindowGame game;
        game.window.LastMoveEntry().setChecked(true);
        game.window.WinningChainEntry().setChecked(true);
        RedWins(game);
        QImage screen = Screen(game.window);
        QCOMPARE(screen.pixelColor(ToPixel({1, 5})), Gold);
        // Beside each link of the chain, 2 pixels off its line: red on the screen, white in
        // the picture; blue's links stay as they are.
        for (const TGridPoint link : {TGridPoint{1, 1}, TGridPoint{1, 3}}) {
            const QPoint beside = ToPixel(link) + QPoint(2, 0);
            QCOMPARE(screen.pixelColor(beside), QColor(255, 0, 0));
            QCOMPARE(game.window.BoardPicture().pixelColor(beside), QColor(Qt::white));
        }
        const QPoint besideBlue = ToPixel({5, 1}) + QPoint(0, 2);
        QCOMPARE(screen.pixelColor(besideBlue), QColor(Qt::white));
        QVERIFY(game.window.BoardPicture() == Drawing(game.window.Game().Board(), 3));
        // The screen reader hears the chain's crossings after the win.
        QCOMPARE(Heard(game.window),
                 QStringLiteral(u"Cha\u00eene gagnante, 3 liens, en ligne 2, colonne 2, puis ligne "
                                u"4, colonne 2, puis ligne 6, colonne 2."));

        game.window.WinningChainEntry().setChecked(false);
        screen = Screen(game.window);
        QCOMPARE(screen.pixelColor(ToPixel({1, 1}) + QPoint(2, 0)), QColor(Qt::white));
        QCOMPARE(screen.pixelColor(ToPixel({1, 5})), Gold);
        game.window.LastMoveEntry().setChecked(false);
        QVERIFY(Screen(game.window) == game.window.BoardView().Picture());
    }

    // Red wins down column 1 with a loop off it through (2, 2), (3, 3) and (2, 4): only the path
    // down the column is drawn wide and heard.
    void chainAlone() {
        TWindowGame game;
        game.window.WinningChainEntry().setChecked(true);
        game.StartHumanGame(3);
        for (const TGridPoint move : {TGridPoint{1, 1},
                                      {5, 1},
                                      {2, 2},
                                      {5, 3},
                                      {3, 3},
                                      {4, 2},
                                      {2, 4},
                                      {5, 5},
                                      {1, 3},
                                      {4, 4},
                                      {1, 5}})
            game.window.Turns().PlayMove(move);
        QCOMPARE(game.window.Game().Winner(), std::optional<int32_t>(RedPlayer));
        game.window.NewGameButton().setFocus();
        const QImage screen = Screen(game.window);
        for (const TGridPoint link : {TGridPoint{1, 1}, {1, 3}, {1, 5}})
            QCOMPARE(screen.pixelColor(ToPixel(link) + QPoint(2, 0)), QColor(255, 0, 0));
        for (const QPoint beside : {ToPixel({2, 2}) + QPoint(0, 2), ToPixel({3, 3}) + QPoint(2, 0),
                                    ToPixel({2, 4}) + QPoint(0, 2)})
            QCOMPARE(screen.pixelColor(beside), QColor(Qt::white));
        QCOMPARE(Heard(game.window),
                 QStringLiteral(u"Cha\u00eene gagnante, 3 liens, en ligne 2, colonne 2, puis ligne "
                                u"4, colonne 2, puis ligne 6, colonne 2."));
    }

    // The chain stays until the next game, and the mark follows the last move, taken back too.
    void marksFollowTheGame() {
        TWindowGame game;
        game.window.LastMoveEntry().setChecked(true);
        game.window.WinningChainEntry().setChecked(true);
        game.StartHumanGame(4);
        QVERIFY(Screen(game.window) == game.window.BoardView().Picture());
        game.Click({3, 3});
        game.Click({5, 5});
        QCOMPARE(Screen(game.window).pixelColor(ToPixel({5, 5})), Gold);
        game.window.Turns().TakeBack();
        QCOMPARE(Screen(game.window).pixelColor(ToPixel({3, 3})), Gold);
        QVERIFY(Screen(game.window).pixelColor(ToPixel({5, 5})) != Gold);
        TWindowGame won;
        won.window.WinningChainEntry().setChecked(true);
        RedWins(won);
        QVERIFY(Screen(won.window) != won.window.BoardView().Picture());
        won.window.StartNewGame();
        QVERIFY(Screen(won.window) == won.window.BoardView().Picture());
    }

    // Each option is kept as it is changed, and the next window starts with it; nothing else
    // is kept.
    void keptBetweenRuns() {
        {
            TMainWindow window;
            window.WinningChainEntry().setChecked(true);
            window.UnbeatableEntry().setChecked(true);
            window.AnimateAnswerEntry().setChecked(false);
            window.PaceMenu().Entry(TComputerPace::Slow).trigger();
            window.SizeEdit().setValue(5);
        }
        TMainWindow next;
        QVERIFY(next.WinningChainEntry().isChecked());
        QVERIFY(next.UnbeatableEntry().isChecked());
        QVERIFY(!next.AnimateAnswerEntry().isChecked());
        QCOMPARE(next.PaceMenu().Pace(), TComputerPace::Slow);
        QVERIFY(next.Turns().Unbeatable());
        QVERIFY(!next.FlagLosingMovesEntry().isChecked());
        QVERIFY(!next.LastMoveEntry().isChecked());
        QCOMPARE(next.SizeEdit().Value(), 10);
        QSettings settings(QStringLiteral("trivonnes"), QStringLiteral("trivonnes"));
        QCOMPARE(settings.allKeys(), (QStringList{QStringLiteral("computer/computerGamePace"),
                                                  QStringLiteral("computer/flagLosingMoves"),
                                                  QStringLiteral("computer/unbeatable"),
                                                  QStringLiteral("display/animateAnswer"),
                                                  QStringLiteral("display/enlargeBoard"),
                                                  QStringLiteral("display/markLastMove"),
                                                  QStringLiteral("display/showWinningChain")}));
        QCOMPARE(settings.value(QStringLiteral("computer/computerGamePace")).toString(),
                 QStringLiteral("slow"));
        // Qt's test folder, not the user's configuration.
        QVERIFY2(settings.fileName().contains(QStringLiteral(".qttest")),
                 qPrintable(settings.fileName()));
    }

    // The file is read as data: each option only from "true" or "false" in its own key, anything
    // else the default with one line saying so; the rest of the file is not looked at.
    void valuesReadAsData_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("lastMove");
        QTest::addColumn<bool>("chain");
        QTest::addColumn<int>("lines");
        QTest::newRow("as QSettings writes it")
            << QByteArray("[display]\nmarkLastMove=true\nshowWinningChain=false\n") << true << false
            << 0;
        QTest::newRow("spaces, carriage returns, comments, another section")
            << QByteArray("; mine\r\n[other]\nmarkLastMove=false\n[ display ]\r\n"
                          "  showWinningChain = true \r\n")
            << false << true << 0;
        QTest::newRow("no and off")
            << QByteArray("[display]\nmarkLastMove=no\nshowWinningChain=off\n") << false << false
            << 2;
        QTest::newRow("1, yes, TRUE")
            << QByteArray("[display]\nmarkLastMove=1\nshowWinningChain=TRUE\n") << false << false
            << 2;
        // A QVariant's serialised form, true as a boolean, that QSettings would decode.
        QTest::newRow("@Variant") << QByteArray(
                                         "[display]\nmarkLastMove=@Variant(\\0\\0\\0\\x1\\x1)\n")
                                  << false << false << 1;
        QByteArray deep("[display]\nshowWinningChain=@Variant(");
        for (int i = 0; i < 1500; ++i) deep += "\\0\\0\\0\\t\\0\\0\\0\\x1";
        QTest::newRow("@Variant, lists 1,500 deep") << deep + ")\n" << false << false << 1;
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\0\x01[display]\xff\nmarkLastMove=true",
                                              28)
                                << false << false << 0;
        QTest::newRow("a line break in the value's place")
            << QByteArray("[display]\nmarkLastMove=\x1b[31m\xc3\n") << false << false << 1;
    }
    void valuesReadAsData() {
        QFETCH(QByteArray, text);
        QFETCH(bool, lastMove);
        QFETCH(bool, chain);
        QFETCH(int, lines);
        WriteSettings(text);
        TDisplayOptions options;
        const QStringList said = StandardError([&] { options = TDisplayOptions::Load(); });
        QCOMPARE(options.markLastMove, lastMove);
        QCOMPARE(options.showWinningChain, chain);
        QCOMPARE(said.size(), lines);
        for (const QString& line : said) {
            QVERIFY2(line.contains(QStringLiteral(u"n'est ni true ni false")), qPrintable(line));
            QVERIFY2(line.size() < 200 && !line.contains(u'\x1b'), qPrintable(line));
        }
    }

    // The computer's moves as they are shown: the answer animated unless the file says "false",
    // and the pace only from one of its three names; anything else is the default, said once.
    void computerMovesReadAsData_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("animate");
        QTest::addColumn<TComputerPace>("pace");
        QTest::addColumn<int>("lines");
        QTest::newRow("neither there")
            << QByteArray("[display]\nmarkLastMove=true\n") << true << TComputerPace::Instant << 0;
        QTest::newRow("off, fast")
            << QByteArray("[display]\nanimateAnswer=false\n[computer]\ncomputerGamePace=fast\n")
            << false << TComputerPace::Fast << 0;
        QTest::newRow("slow") << QByteArray("[computer]\ncomputerGamePace = slow\n") << true
                              << TComputerPace::Slow << 0;
        QTest::newRow("no, 600, Slow")
            << QByteArray("[display]\nanimateAnswer=no\n[computer]\ncomputerGamePace=600\n"
                          "[computer]\ncomputerGamePace=Slow\n")
            << true << TComputerPace::Instant << 2;
    }
    void computerMovesReadAsData() {
        QFETCH(QByteArray, text);
        QFETCH(bool, animate);
        QFETCH(TComputerPace, pace);
        QFETCH(int, lines);
        WriteSettings(text);
        TDisplayOptions options;
        const QStringList said = StandardError([&] { options = TDisplayOptions::Load(); });
        QCOMPARE(options.animateAnswer, animate);
        QCOMPARE(options.computerPace, pace);
        QCOMPARE(said.size(), lines);
        if (lines > 0)
            QVERIFY2(said.last().contains(QStringLiteral("n'est ni instant, ni fast, ni slow")),
                     qPrintable(said.last()));
    }

    // Only a regular file of at most 64 KB is read: anything else in its place is not opened
    // for long, leaves the defaults and is named in one line.
    void onlyASmallRegularFile_data() {
        QTest::addColumn<std::function<bool(const QByteArray&)>>("make");
        QTest::addColumn<QString>("said");
        const QByteArray on("[display]\nmarkLastMove=true\n");
        QTest::newRow("a FIFO") << std::function([](const QByteArray& path) {
            return mkfifo(path.constData(), 0600) == 0;
        }) << QStringLiteral("ce n'est pas un fichier ordinaire");
        QTest::newRow("a link to /dev/zero") << std::function([](const QByteArray& path) {
            return symlink("/dev/zero", path.constData()) == 0;
        }) << QStringLiteral("ce n'est pas un fichier ordinaire");
        QTest::newRow("a folder") << std::function([](const QByteArray& path) {
            return mkdir(path.constData(), 0700) == 0;
        }) << QStringLiteral("c'est un dossier");
        QTest::newRow("just over 64 KB") << std::function([on](const QByteArray& path) {
            QFile file(QFile::decodeName(path));
            return file.open(QIODevice::WriteOnly) &&
                   file.write(on + QByteArray(64 * 1024 - on.size() + 1, '\n')) > 0;
        }) << QStringLiteral(u"il fait plus de 64\u00a0Ko");
    }
    void onlyASmallRegularFile() {
        QFETCH(std::function<bool(const QByteArray&)>, make);
        QFETCH(QString, said);
        ReplaceSettings(make);
        TDisplayOptions options;
        QStringList lines = StandardError([&] { options = TDisplayOptions::Load(); });
        QVERIFY(!options.markLastMove);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(said) && lines.first().contains(u"ignor"),
                 qPrintable(lines.first()));
        // Nor is it written over: the save says once that it cannot, however often it is asked.
        lines = StandardError([&] {
            options.markLastMove = true;
            options.Save();
            options.showWinningChain = true;
            options.Save();
        });
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(said) &&
                     lines.first().contains(QStringLiteral(u"non enregistré")),
                 qPrintable(lines.first()));
        QFile::remove(SettingsFile());
        QDir().rmdir(SettingsFile());
    }

    // A file of exactly 64 KB is still read.
    void largestFileRead() {
        const QByteArray on("[display]\nmarkLastMove=true\n");
        WriteSettings(on + QByteArray(64 * 1024 - on.size(), '\n'));
        QVERIFY(TDisplayOptions::Load().markLastMove);
    }

    // Two copies of the game keep each other's choices: each writes only the option it changed,
    // into the file as the other left it; the rest of the file stays as it was.
    void twoCopies() {
        WriteSettings("; kept\n[display]\nshowWinningChain=false\n[other]\nx=1\n");
        TDisplayOptions first = TDisplayOptions::Load();
        TDisplayOptions second = TDisplayOptions::Load();
        first.markLastMove = true;
        first.Save();
        second.showWinningChain = true;
        second.Save();
        const TDisplayOptions next = TDisplayOptions::Load();
        QVERIFY(next.markLastMove);
        QVERIFY(next.showWinningChain);
        QCOMPARE(
            SettingsText(),
            QByteArray(
                "; kept\n[display]\nmarkLastMove=true\nshowWinningChain=true\n[other]\nx=1\n"));
        first.markLastMove = false;
        first.Save();
        QVERIFY(!TDisplayOptions::Load().markLastMove);
        QVERIFY(TDisplayOptions::Load().showWinningChain);
    }

    // A save that fails says so once, in French, and writes nowhere else.
    void failedSaves() {
        // A read-only file, whoever runs the test.
        WriteSettings("[display]\nmarkLastMove=false\n");
        QVERIFY(QFile::setPermissions(SettingsFile(), QFile::ReadOwner));
        TDisplayOptions options = TDisplayOptions::Load();
        QStringList lines = StandardError([&] {
            options.markLastMove = true;
            options.Save();
            options.markLastMove = false;
            options.Save();
            options.markLastMove = true;
            options.Save();
        });
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("lecture seule")),
                 qPrintable(lines.first()));
        QCOMPARE(SettingsText(), QByteArray("[display]\nmarkLastMove=false\n"));
        QFile::setPermissions(SettingsFile(), QFile::ReadOwner | QFile::WriteOwner);

        // A link to a file that is not there: nothing is made where it points.
        const QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        QFile::remove(SettingsFile());
        QVERIFY(QFile::link(target, SettingsFile()));
        options = TDisplayOptions::Load();
        lines = StandardError([&] {
            options.markLastMove = true;
            options.Save();
        });
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("lien")), qPrintable(lines.first()));
        QVERIFY(!QFile::exists(target));
        QFile::remove(SettingsFile());
    }

    // In the window, the first change that could not be kept is told where the player sees it
    // and to assistive tools; the entry acts for the run all the same.
    void failedSaveToldInTheWindow() {
        WriteSettings("[display]\nmarkLastMove=false\n");
        QVERIFY(QFile::setPermissions(SettingsFile(), QFile::ReadOwner));
        TWindowGame game;
        game.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.window));
        const QStringList lines = StandardError([&] { game.window.LastMoveEntry().trigger(); });
        QCOMPARE(lines.size(), 1);
        QVERIFY(game.window.LastMoveEntry().isChecked());
        QCOMPARE(Heard(game.window), SettingNotKeptNews());
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), SettingNotKeptNews());
        // Told once: the next change says nothing more.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        game.window.findChild<TAnnouncer*>()->Announce(QString());
        QVERIFY(StandardError([&] { game.window.LastMoveEntry().trigger(); }).isEmpty());
        QVERIFY(!QToolTip::isVisible());
        QCOMPARE(Heard(game.window), QString());
        QFile::setPermissions(SettingsFile(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(SettingsFile());
    }

    // Without HOME and XDG_CONFIG_HOME there is no configuration folder: nothing is written,
    // not at the root either, and the save says so. A relative XDG_CONFIG_HOME is not honoured.
    void noConfigurationFolder() {
        const QByteArray home = qgetenv("HOME");
        QStandardPaths::setTestModeEnabled(false);
        const QTemporaryDir scratch;
        QVERIFY(QDir::setCurrent(scratch.path()));
        const bool rootHadOne = QFile::exists(QStringLiteral("/.config/trivonnes"));
        qunsetenv("HOME");
        qputenv("XDG_CONFIG_HOME", "relative");
        TDisplayOptions options = TDisplayOptions::Load();
        const QStringList lines = StandardError([&] {
            options.showWinningChain = true;
            options.Save();
        });
        qputenv("HOME", home);
        qunsetenv("XDG_CONFIG_HOME");
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("XDG_CONFIG_HOME")),
                 qPrintable(lines.first()));
        QVERIFY(
            QDir(scratch.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        if (!rootHadOne) QVERIFY(!QFile::exists(QStringLiteral("/.config/trivonnes")));
    }

    // With XDG_CONFIG_HOME, the file goes there, in a folder made for the user alone.
    void inXdgConfigHome() {
        QStandardPaths::setTestModeEnabled(false);
        const QTemporaryDir config;
        const QString folder = config.filePath(QStringLiteral("made"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
        TDisplayOptions options = TDisplayOptions::Load();
        options.markLastMove = true;
        options.Save();
        const bool loaded = TDisplayOptions::Load().markLastMove;
        qunsetenv("XDG_CONFIG_HOME");
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(loaded);
        QFile file(folder + QStringLiteral("/trivonnes/trivonnes.conf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[display]\nmarkLastMove=true\n"));
        QCOMPARE(QFileInfo(folder + QStringLiteral("/trivonnes")).permissions() & 0x0077,
                 QFile::Permissions());
    }
};

OFFSCREEN_TEST_MAIN(TDisplayOptionsTest)
#include "display_options_test.moc"
