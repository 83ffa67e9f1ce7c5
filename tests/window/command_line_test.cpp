#include "window/desktop/command_line.h"

#include <QtTest>

class TCommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("trivonnes")); }

    // The program goes on to its window: the toolkit's own options are left to it.
    void window_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("toolkit options") << QStringList{"-platform", "offscreen", "-style",
                                                        "fusion",    "-reverse",  "-widgetcount"};
        QTest::newRow("toolkit options after two dashes or with =") << QStringList{
            "--platform=xcb", "-display", ":1", "-geometry", "474x528+0+0", "-stylesheet=a.qss"};
    }
    void window() {
        QFETCH(QStringList, arguments);
        const TCommandLineAnswer answer = ReadCommandLine(QStringList{"trivonnes"} + arguments);
        QVERIFY(!answer.ExitStatus);
        QCOMPARE(answer.Output, QString());
        QCOMPARE(answer.Error, QString());
    }

    void help_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-h") << QStringList{"-h"};
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("after a toolkit option") << QStringList{"-platform", "offscreen", "-help"};
    }
    void help() {
        QFETCH(QStringList, arguments);
        const TCommandLineAnswer answer = ReadCommandLine(QStringList{"trivonnes"} + arguments);
        QCOMPARE(answer.ExitStatus, 0);
        QCOMPARE(answer.Error, QString());
        const QString& out = answer.Output;
        // The usage line names the program as it was started, here the test.
        const QString usage =
            "Utilisation : " + QCoreApplication::arguments().first() + " [options]\n";
        QVERIFY2(out.startsWith(usage), qPrintable(out));
        QVERIFY2(out.contains("\nOptions :\n"), qPrintable(out));
        QVERIFY2(out.contains("-h, --help") && out.contains("-v, --version"), qPrintable(out));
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
        QCOMPARE(answer.ExitStatus, 0);
        QCOMPARE(answer.Output, QStringLiteral("trivonnes " TRIVONNES_VERSION "\n"));
        QCOMPARE(answer.Error, QString());
    }

    // One line on standard error, status 2, and no window.
    void refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown") << QStringList{"--bogus"} << "option inconnue « bogus ».";
        QTest::newRow("two unknown") << QStringList{"-x", "--y"} << "options inconnues : x, y.";
        QTest::newRow("short options run together")
            << QStringList{"-hv"} << "option inconnue « hv ».";
        QTest::newRow("unknown beside help")
            << QStringList{"--help", "--bogus"} << "option inconnue « bogus ».";
        QTest::newRow("an argument") << QStringList{"partie"} << "argument inattendu « partie ».";
        QTest::newRow("toolkit option without its value")
            << QStringList{"-platform"} << "valeur manquante après « -platform ».";
        QTest::newRow("help with a value")
            << QStringList{"--help=oui"} << "valeur inattendue après « --help ».";

        // Long and many: a short, marked prefix of each, the first three, then how many more.
        const QString forty(40, u'a');
        QTest::newRow("long unknown option") << QStringList{"--" + forty + QString(100'000, u'b')}
                                             << "option inconnue « " + forty + "… ».";
        QTest::newRow("unknown option of exactly the length quoted")
            << QStringList{"--" + forty} << "option inconnue « " + forty + " ».";
        QStringList manyOptions;
        for (int i = 1; i <= 100'000; ++i) manyOptions << QStringLiteral("-o%1").arg(i);
        QTest::newRow("many unknown options")
            << manyOptions << "options inconnues : o1, o2, o3 et 99997 autres.";
        QTest::newRow("four unknown options, one long")
            << QStringList{"-a", "-" + forty + "b", "-c", "-d"}
            << "options inconnues : a, " + forty + "…, c et 1 autre.";
        QTest::newRow("long argument")
            << QStringList{forty + "b"} << "argument inattendu « " + forty + "… ».";
        QTest::newRow("many arguments") << QStringList{"un", "deux", "trois", "quatre", "cinq"}
                                        << "arguments inattendus : « un », « deux », « trois » "
                                           "et 2 autres.";
        QTest::newRow("a line break in an argument")
            << QStringList{"une\nautre\tligne"} << "argument inattendu « une?autre?ligne ».";
        QTest::newRow("not cut inside a character")
            << QStringList{QString(39, u'a') + QString::fromUtf8("\U0001F600") + "b"}
            << "argument inattendu « " + QString(39, u'a') + "… ».";
    }
    void refused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const TCommandLineAnswer answer = ReadCommandLine(QStringList{"trivonnes"} + arguments);
        QCOMPARE(answer.ExitStatus, 2);
        QCOMPARE(answer.Output, QString());
        QCOMPARE(answer.Error, "trivonnes : " + error + "\n");
    }
};

QTEST_GUILESS_MAIN(TCommandLineTest)
#include "command_line_test.moc"
