/*
 * Checks how ReadCommandLine sorts an argument list into three outcomes: go on to the window,
 * print help or version and exit with 0, or refuse with status 2 and a French error line. Each
 * test function runs once per row of the function with the same name plus _data. A row holds just
 * the arguments after the program name, which the test puts in front before the call. The answer
 * is plain data, so exit status and texts are compared without starting the program.
 */
#include "window/desktop/command_line.h"

#include <QtTest>

class TCommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the other test functions. Qt would otherwise take the application name from
    // the executable, which here is the test.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("trivonnes")); }

    // The program goes on to its window: the toolkit's own options are left to it.
    void window_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        // The values must be consumed with their options: "fusion" left over would be a stray
        // argument, which is refused like "partie" below.
        QTest::newRow("toolkit options") << QStringList{"-platform", "offscreen", "-style",
                                                        "fusion",    "-reverse",  "-widgetcount"};
        // Covers one and two dashes, and a value given after = or as the next argument. The value
        // ":1" must not be mistaken for an argument of the program.
        QTest::newRow("toolkit options after two dashes or with =") << QStringList{
            "--platform=xcb", "-display", ":1", "-geometry", "474x528+0+0", "-stylesheet=a.qss"};
    }
    void window() {
        QFETCH(QStringList, arguments);
        const TCommandLineAnswer answer = ReadCommandLine(QStringList{"trivonnes"} + arguments);
        QVERIFY(!answer.exitStatus);
        QCOMPARE(answer.output, QString());
        QCOMPARE(answer.error, QString());
    }

    void help_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-h") << QStringList{"-h"};
        QTest::newRow("--help") << QStringList{"--help"};
        // A long name also works with a single dash, so "-help" is one option and not a run of the
        // letters h, e, l and p.
        QTest::newRow("after a toolkit option") << QStringList{"-platform", "offscreen", "-help"};
    }
    void help() {
        QFETCH(QStringList, arguments);
        const TCommandLineAnswer answer = ReadCommandLine(QStringList{"trivonnes"} + arguments);
        QCOMPARE(answer.exitStatus, 0);
        QCOMPARE(answer.error, QString());
        const QString& out = answer.output;
        // The usage line names the program as it was started, here the test.
        const QString usage =
            "Utilisation : " + QCoreApplication::arguments().first() + " [options]\n";
        QVERIFY2(out.startsWith(usage), qPrintable(out));
        QVERIFY2(out.contains("\nOptions :\n"), qPrintable(out));
        QVERIFY2(out.contains("-h, --help") && out.contains("-v, --version"), qPrintable(out));
        // The toolkit's options are accepted but not listed, so the help shows just the program's
        // own.
        QVERIFY2(!out.contains("platform") && !out.contains("style"), qPrintable(out));
    }

    void version_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-v") << QStringList{"-v"};
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("after a toolkit option") << QStringList{"-style", "fusion", "--version"};
    }
    void version() {
        QFETCH(QStringList, arguments);
        const TCommandLineAnswer answer = ReadCommandLine(QStringList{"trivonnes"} + arguments);
        QCOMPARE(answer.exitStatus, 0);
        // The literals are joined at compile time, so TRIVONNES_VERSION must be a string literal.
        // The comparison covers the whole output, newline included.
        QCOMPARE(answer.output, QStringLiteral("trivonnes " TRIVONNES_VERSION "\n"));
        QCOMPARE(answer.error, QString());
    }

    // One line on standard error, status 2, and no window.
    void refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown") << QStringList{"--bogus"} << "Option inconnue « bogus ».";
        // Unknown names are gathered into one message in the order given, without their dashes.
        QTest::newRow("two unknown") << QStringList{"-x", "--y"} << "Options inconnues : x, y.";
        // Since a single dash can start a long name, "-hv" is read as the one name "hv", not as -h
        // and -v.
        QTest::newRow("short options run together")
            << QStringList{"-hv"} << "Option inconnue « hv ».";
        // An error wins over help, even when the help option comes first.
        QTest::newRow("unknown beside help")
            << QStringList{"--help", "--bogus"} << "Option inconnue « bogus ».";
        QTest::newRow("an argument") << QStringList{"partie"} << "Argument inattendu « partie ».";
        // Here the option is quoted as typed, with its dash, unlike the unknown names above.
        QTest::newRow("toolkit option without its value")
            << QStringList{"-platform"} << "Valeur manquante après « -platform ».";
        QTest::newRow("help with a value")
            << QStringList{"--help=oui"} << "Valeur inattendue après « --help ».";
    }
    void refused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const TCommandLineAnswer answer = ReadCommandLine(QStringList{"trivonnes"} + arguments);
        QCOMPARE(answer.exitStatus, 2);
        QCOMPARE(answer.output, QString());
        // Matching the full text ensures that no usage text follows the error line.
        QCOMPARE(answer.error, "trivonnes : " + error + "\n");
    }
};

// Creates a QCoreApplication, which arguments() in help() needs, but no GUI, so the test runs
// without a display.
QTEST_GUILESS_MAIN(TCommandLineTest)
#include "command_line_test.moc"
