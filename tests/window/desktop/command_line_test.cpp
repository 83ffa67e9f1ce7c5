/*
 * Checks what the program decides before its window opens: which arguments it answers or refuses
 * itself, whether a display can be reached, and which scale factor is kept. The argument tests put
 * a program name in front of each row's list, pass it to ReadCommandLine, then compare the exit
 * status and the two texts. The display and scale tests depend on process-wide environment
 * variables, so a TEnvironment sets them for one row and restores them when the row ends. Display
 * rows also pass through ToolkitArguments first, since MissingDisplay is given arguments already
 * split at "=". Expected French text goes through French() wherever it has a spaced colon or
 * guillemets.
 */
#include "standard_error.h"
#include "version.h"
#include "window/desktop/command_line.h"
#include "window/desktop/display_check.h"
#include "window/desktop/scale_factor.h"

#include <QtTest>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// The text with a no-break space wherever French typography asks for one: before a colon and
// inside the guillemets.
QString French(const char* text) {
    // Matching the space together with its sign lets a sentence be built in pieces: "« " at the
    // end of one piece and " »" at the start of the next are both converted. A value joined
    // between two pieces stays outside the call and keeps its own spaces and colons.
    return QString::fromUtf8(text)
        .replace(QStringLiteral(" :"), QStringLiteral(u"\u00a0:"))
        .replace(QStringLiteral("« "), QStringLiteral(u"«\u00a0"))
        .replace(QStringLiteral(" »"), QStringLiteral(u"\u00a0»"));
}

// Sets the variables for its lifetime, an empty value unsetting one, then puts them back.
class TEnvironment {
  public:
    // Give each name once. The old values are put back in the order they were saved, so for a name
    // listed twice the last one restored would be the value set by its first entry.
    TEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> values) {
        for (const auto& [name, value] : values) {
            // Saved before the change below. qgetenv gives an empty array both for an unset
            // variable and for one set to nothing, so whether it was set is recorded separately.
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    // Runs when a test function returns, including the early return that a failed QVERIFY or
    // QCOMPARE makes, so a failing row does not pass its variables on to the next.
    ~TEnvironment() {
        for (const auto& [name, value, set] : saved_) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    // Not copyable: a second object holding the same saved values would restore them again at the
    // end of its own life, undoing whatever had been set in between.
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

  private:
    struct TSaved {
        // Only the pointer is kept, so the name must outlive the object; the tests pass string
        // literals.
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<TSaved> saved_;
};

} // namespace

// Qt Test runs the private slots as tests, calling a slot once for each row made by the slot of
// the same name ending in _data. A column's name and type must match the QFETCH that reads it.
class TCommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before the other slots. Until a name is set, Qt uses the executable's,
    // which here is the test's own.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("trivonnes")); }

    // The program goes on to its window: the toolkit's own options are left to it.
    void window_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("toolkit options") << QStringList{"-platform", "offscreen", "-style",
                                                        "fusion",    "-reverse",  "-widgetcount"};
        // Both ways of giving a value must pass: joined by "=", and as the next word. In the
        // second, ":1" and "474x528+0+0" must be taken as values and not refused as stray
        // arguments.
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
        // "offscreen" must be consumed as the value of -platform before -help is reached, or it
        // would be refused as an unexpected argument.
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
            French("Utilisation : ") + QCoreApplication::arguments().first() + " [options]\n";
        // The program name is joined on outside French(), so the path the test was started with is
        // compared unchanged.
        QVERIFY2(out.startsWith(usage), qPrintable(out));
        // Repeating the usage line in the search pins the description directly below it, where a
        // search for the description alone would accept it anywhere.
        QVERIFY2(out.contains(usage + "Le jeu des trivonnes, un jeu de connexion pour deux "
                                      "joueurs, contre l'ordinateur ou entre amis.\n"),
                 qPrintable(out));
        QVERIFY2(out.contains(French("\nOptions :\n")), qPrintable(out));
        QVERIFY2(out.contains("Affiche cette aide et quitte.") &&
                     out.contains("Affiche la version et quitte."),
                 qPrintable(out));
        QVERIFY2(out.contains("-h, --help") && out.contains("-v, --version"), qPrintable(out));
        // Toolkit options are accepted but not listed, so neither word may appear anywhere in the
        // help.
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
        // Compared whole, so nothing may come before or after this one line.
        QCOMPARE(answer.output, "trivonnes " + QLatin1StringView(ProgramVersion) + u'\n');
        QCOMPARE(answer.error, QString());
    }

    // One line on standard error, status 2, and no window.
    void refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown") << QStringList{"--bogus"} << French("option inconnue « bogus ».");
        // The names are listed without their dashes, one or two, and without the guillemets that a
        // single unknown option gets.
        QTest::newRow("two unknown")
            << QStringList{"-x", "--y"} << French("options inconnues : x, y.");
        // Not split into -h and -v: the whole word is one unknown name, so neither help nor
        // version is shown.
        QTest::newRow("short options run together")
            << QStringList{"-hv"} << French("option inconnue « hv ».");
        // The error wins even though the valid --help comes first, and no help text is printed
        // with it.
        QTest::newRow("unknown beside help")
            << QStringList{"--help", "--bogus"} << French("option inconnue « bogus ».");
        QTest::newRow("an argument")
            << QStringList{"partie"} << French("argument inattendu « partie ».");
        QTest::newRow("toolkit option without its value")
            << QStringList{"-platform"} << French("valeur manquante après « -platform ».");
        QTest::newRow("help with a value")
            << QStringList{"--help=oui"} << French("valeur inattendue après « --help ».");

        // Long and many: a short, marked prefix of each, the first three, then how many more.
        const QString forty(40, u'a');
        // Only the first 40 characters are quoted, followed by an ellipsis that marks the cut.
        QTest::newRow("long unknown option")
            << QStringList{"--" + forty + QString(100'000, u'b')}
            << French("option inconnue « ") + forty + French("… ».");
        // The boundary of the cut: 40 characters are quoted whole, without the ellipsis that 41
        // would bring.
        QTest::newRow("unknown option of exactly the length quoted")
            << QStringList{"--" + forty} << French("option inconnue « ") + forty + French(" ».");
        QStringList manyOptions;
        // With 100000 options, three are named and 100000 - 3 = 99997 are counted.
        for (int i = 1; i <= 100'000; ++i) manyOptions << QStringLiteral("-o%1").arg(i);
        QTest::newRow("many unknown options")
            << manyOptions << French("options inconnues : o1, o2, o3 et 99997 autres.");
        // Four less the three named leaves one, which takes the singular "autre". The long name is
        // shortened in its place without ending the list.
        QTest::newRow("four unknown options, one long")
            << QStringList{"-a", "-" + forty + "b", "-c", "-d"}
            << French("options inconnues : a, ") + forty + French("…, c et 1 autre.");
        QTest::newRow("long argument")
            << QStringList{forty + "b"} << French("argument inattendu « ") + forty + French("… ».");
        QTest::newRow("many arguments")
            << QStringList{"un", "deux", "trois", "quatre", "cinq"}
            << French("arguments inattendus : « un », « deux », « trois » et 2 autres.");
        // The line break and the tab each become a question mark, which keeps the error on one
        // line.
        QTest::newRow("a line break in an argument")
            << QStringList{"une\nautre\tligne"}
            << French("argument inattendu « une?autre?ligne ».");
        // Characters are counted, not the halves of one outside the basic plane.
        QTest::newRow("not cut inside a character")
            << QStringList{QString(39, u'a') + QString::fromUtf8("\U0001F600") + "b"}
            << French("argument inattendu « ") + QString(39, u'a') +
                   QString::fromUtf8("\U0001F600") + French("… ».");
    }
    void refused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const TCommandLineAnswer answer = ReadCommandLine(QStringList{"trivonnes"} + arguments);
        QCOMPARE(answer.exitStatus, 2);
        QCOMPARE(answer.output, QString());
        // The row's text has already been through French(), so only the separator after the
        // program name is converted here.
        QCOMPARE(answer.error, "trivonnes" + French(" : ") + error + "\n");
    }

    // Without -platform or QT_QPA_PLATFORM, or with either choosing X alone, the window needs an
    // X display that answers; Qt is left to decide otherwise, with X among others too, since it
    // falls back on the next. Xvfb in the tests takes the lowest free number, never :29999.
    void display_data() {
        // In the rows below, an empty display, platform or wayland leaves that variable unset, and
        // an empty last column means that no message is expected.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QString>("missing");
        const QString none = QStringLiteral(u"aucun affichage n'est défini (variable DISPLAY "
                                            u"vide), la fenêtre du jeu ne peut pas s'ouvrir.");
        // The display's name is filled in after French() has run, so its own colons are kept. It
        // is cut at 40 characters as the refused options are: in the 10 kB row "?[2J:1?" makes 7,
        // and 33 of the x's follow.
        const QString cannot = French("impossible de joindre l'affichage « %1 », la fenêtre du "
                                      "jeu ne peut pas s'ouvrir.");
        QTest::newRow("none") << QStringList{} << QByteArray() << QByteArray() << QByteArray()
                              << none;
        QTest::newRow("unreachable") << QStringList{} << QByteArray(":29999") << QByteArray()
                                     << QByteArray() << cannot.arg(":29999");
        // The two numbers differ so that the message shows which one was used: the option's.
        QTest::newRow("-display over DISPLAY")
            << QStringList{"-display", ":29998"} << QByteArray(":29999") << QByteArray()
            << QByteArray() << cannot.arg(":29998");
        QTest::newRow("--display") << QStringList{"--display", ":29998"} << QByteArray()
                                   << QByteArray() << QByteArray() << cannot.arg(":29998");
        QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << QByteArray()
                                   << QByteArray() << QByteArray() << QString();
        QTest::newRow("--platform") << QStringList{"--platform", "offscreen"} << QByteArray()
                                    << QByteArray() << QByteArray() << QString();
        // Qt would read no value after "=": the program splits it off for Qt.
        QTest::newRow("--platform=") << QStringList{"--platform=offscreen"} << QByteArray()
                                     << QByteArray() << QByteArray() << QString();
        QTest::newRow("--display=") << QStringList{"--display=:29998"} << QByteArray(":29999")
                                    << QByteArray() << QByteArray() << cannot.arg(":29998");
        QTest::newRow("-display=") << QStringList{"-display=:29998"} << QByteArray()
                                   << QByteArray("xcb") << QByteArray() << cannot.arg(":29998");
        // Quoted shortened, on one line, without the terminal's escapes.
        QTest::newRow("a display with a line break, an escape and 10 kB")
            << QStringList{} << QByteArray("\x1b[2J:1\n" + QByteArray(10000, 'x'))
            << QByteArray("xcb") << QByteArray()
            << cannot.arg("?[2J:1?" + QString(33, u'x') + u'…');
        // Qt would abort with its own English lines.
        const QString unknown =
            French("plateforme Qt « %1 » inconnue (option -platform ou variable "
                   "QT_QPA_PLATFORM), la fenêtre du jeu ne peut pas s'ouvrir.");
        // The platform is judged before the display: :29999 cannot be reached either, yet the
        // message is about the platform.
        QTest::newRow("-platform foo") << QStringList{"-platform", "foo"} << QByteArray(":29999")
                                       << QByteArray() << QByteArray() << unknown.arg("foo");
        // Neither foo, with its argument bar, nor baz is known, and the message quotes the
        // variable's value whole.
        QTest::newRow("QT_QPA_PLATFORM=foo:bar;baz")
            << QStringList{} << QByteArray(":29999") << QByteArray("foo:bar;baz") << QByteArray()
            << unknown.arg("foo:bar;baz");
        // One known name in the list is enough for no message, even after an unknown one.
        QTest::newRow("an unknown platform, then one Qt has")
            << QStringList{} << QByteArray(":29999") << QByteArray("foo;offscreen") << QByteArray()
            << QString();
        QTest::newRow("OFFSCREEN") << QStringList{"-platform", "OFFSCREEN"} << QByteArray()
                                   << QByteArray() << QByteArray() << QString();
        QTest::newRow("QT_QPA_PLATFORM") << QStringList{} << QByteArray(":29999")
                                         << QByteArray("offscreen") << QByteArray() << QString();
        QTest::newRow("Wayland") << QStringList{} << QByteArray() << QByteArray()
                                 << QByteArray("wayland-0") << QString();
        // X named alone, as a Wayland desktop's users are often told to, whatever the Wayland
        // display and whatever the case and the arguments after the name.
        QTest::newRow("xcb, none")
            << QStringList{} << QByteArray() << QByteArray("xcb") << QByteArray() << none;
        QTest::newRow("xcb, unreachable")
            << QStringList{} << QByteArray(":29999") << QByteArray("xcb") << QByteArray()
            << cannot.arg(":29999");
        // A display name that cannot be parsed gets the same message as a display that does not
        // answer.
        QTest::newRow("xcb, unreadable")
            << QStringList{} << QByteArray("garbage:::") << QByteArray("xcb") << QByteArray()
            << cannot.arg("garbage:::");
        QTest::newRow("xcb, -display") << QStringList{"-display", ":29998"} << QByteArray()
                                       << QByteArray("xcb") << QByteArray() << cannot.arg(":29998");
        // Naming xcb alone overrides the Wayland display, so the empty DISPLAY is reported.
        QTest::newRow("xcb on Wayland") << QStringList{} << QByteArray() << QByteArray("xcb")
                                        << QByteArray("wayland-0") << none;
        QTest::newRow("XCB:arguments")
            << QStringList{} << QByteArray(":29999") << QByteArray("XCB:nodpi") << QByteArray()
            << cannot.arg(":29999");
        // The option overrides the variable, which would have needed no display; the next row
        // checks the opposite pair.
        QTest::newRow("-platform xcb")
            << QStringList{"-platform", "xcb"} << QByteArray(":29999") << QByteArray("offscreen")
            << QByteArray() << cannot.arg(":29999");
        QTest::newRow("-platform over xcb") << QStringList{"-platform", "offscreen"} << QByteArray()
                                            << QByteArray("xcb") << QByteArray() << QString();
        QTest::newRow("xcb then offscreen")
            << QStringList{} << QByteArray(":29999") << QByteArray("xcb;offscreen") << QByteArray()
            << QString();
    }
    void display() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, wayland);
        QFETCH(QString, missing);
        // Must be a named object, created before the call below: a temporary would put the old
        // variables back at the end of its own statement.
        const TEnvironment environment{
            {"DISPLAY", display}, {"QT_QPA_PLATFORM", platform}, {"WAYLAND_DISPLAY", wayland}};
        const std::optional<QString> answer =
            MissingDisplay(ToolkitArguments(QStringList{"trivonnes"} + arguments));
        // No answer becomes an empty string, which matches the rows that expect no message.
        QCOMPARE(answer.value_or(QString()), missing);
    }

    // Toolkit options with their values after "=" split as Qt reads them; anything else kept.
    void toolkitArguments() {
        // Besides the three options to split, the list holds near misses: an unknown name with a
        // value, a value already apart, a word without a dash, and dashes with no name before "=".
        const QStringList given{"trivonnes", "--display=:1", "-platform=xcb", "-style=fusion",
                                "--bogus=1", "-reverse",     "--display",     ":2",
                                "x=y",       "-=z",          "--=w"};
        // Splitting also reduces two dashes to one, while "--display" with its value already apart
        // keeps both. Three words are split, so 11 become 14. The extra parentheses keep the macro
        // from taking the commas inside the braces as its own.
        QCOMPARE(ToolkitArguments(given),
                 (QStringList{"trivonnes", "-display", ":1", "-platform", "xcb", "-style", "fusion",
                              "--bogus=1", "-reverse", "--display", ":2", "x=y", "-=z", "--=w"}));
    }

    // A scale factor that Qt 6.4 cannot show a window at is taken away, in one line; one that it
    // can, or cannot read as a number and ignores, is left.
    void scaleFactor_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("kept");
        // Both ends of the range, 0.25 and 8, are kept.
        for (const char* value : {"1", "2", "0.25", "8", "1.5", "abc"})
            QTest::newRow(value) << QByteArray(value) << true;
        // 0.24 and 8.5 lie just outside the range. "nan" and "inf" are dropped, unlike "abc"
        // above, because they read as numbers.
        for (const char* value : {"0", "nan", "inf", "-1", "1e-300", "0.24", "8.5", "100"})
            QTest::newRow(value) << QByteArray(value) << false;
    }
    void scaleFactor() {
        QFETCH(QByteArray, value);
        QFETCH(bool, kept);
        // The call under test may remove the variable from the process; this puts back the value
        // from before the row.
        const TEnvironment environment{{"QT_SCALE_FACTOR", value}};
        const QStringList said =
            StandardError([] { DropUnusableScaleFactor(QStringLiteral("trivonnes")); });
        // An unset variable reads as empty, which is what a dropped factor must leave.
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), kept ? value : QByteArray());
        // A kept value must produce no line at all, even "abc", which is not a number.
        QCOMPARE(said,
                 kept ? QStringList()
                      : QStringList{French("trivonnes : facteur d'échelle QT_SCALE_FACTOR « ") +
                                    QString::fromLatin1(value) +
                                    French(" » ignoré, il doit être un nombre de 0,25 à 8, la "
                                           "fenêtre est à l'échelle 1.")});
    }
};

// Creates a QCoreApplication without a GUI, so the tests need no display of their own and load no
// platform plugin while they change the variables that choose one.
QTEST_GUILESS_MAIN(TCommandLineTest)
#include "command_line_test.moc"
