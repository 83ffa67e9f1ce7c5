#include "window/desktop/command_line.h"

#include "version.h"
#include "window/desktop/display_check.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// The parser's own texts that this program can print, in French whatever the locale. Qt's own
// French catalogue comes in a package of its own and leaves some of these in English. French
// typography: a no-break space before a colon and inside the guillemets, and a lower-case letter
// after the program's name and its colon.
class TParserFrench : public QTranslator {
    Q_OBJECT

  public:
    explicit TParserFrench(QObject* parent = nullptr) : QTranslator(parent) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        static constexpr std::array<std::pair<const char*, const char*>, 6> texts{{
            {"Usage: %1", "Utilisation\u00a0: %1"},
            {"Options:", "Options\u00a0:"},
            {"Unknown option '%1'.", "option inconnue «\u00a0%1\u00a0»."},
            {"Unknown options: %1.", "options inconnues\u00a0: %1."},
            {"Missing value after '%1'.", "valeur manquante après «\u00a0%1\u00a0»."},
            {"Unexpected value after '%1'.", "valeur inattendue après «\u00a0%1\u00a0»."},
        }};
        if (qstrcmp(context, "QCommandLineParser") != 0) return {};
        for (const auto& [english, french] : texts)
            if (qstrcmp(sourceText, english) == 0) return QString::fromUtf8(french);
        return {};
    }
};

// The options that QGuiApplication and QApplication read themselves, with a value or without.
constexpr std::array toolkitValueOptions{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr std::array toolkitFlagOptions{"reverse", "widgetcount"};

// An error quotes this much of an offending argument, and this many of several, so that its
// line stays short whatever the command line holds.
constexpr qsizetype QuotedLength = 40;
constexpr qsizetype QuotedCount = 3;

// The argument as an error quotes it: its first characters, marked "…" when cut, control
// characters shown as "?" so that the error stays on one line.
QString Shortened(const QString& argument) {
    qsizetype length = std::min(argument.size(), QuotedLength);
    // A character outside the basic plane is not cut in half.
    if (length < argument.size() && length > 0 && argument[length - 1].isHighSurrogate()) --length;
    QString shown = argument.left(length);
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control) c = u'?';
    return length < argument.size() ? shown + u'…' : shown;
}

// The first few of the arguments, each shortened and passed through the format, joined with
// commas, then how many more there are.
QString FirstFew(const QStringList& arguments, const QString& format) {
    QStringList shown;
    for (const QString& argument : arguments.first(std::min(arguments.size(), QuotedCount)))
        shown << format.arg(Shortened(argument));
    QString list = shown.join(QStringLiteral(", "));
    if (const qsizetype more = arguments.size() - shown.size(); more > 0)
        list += QStringLiteral(" et %1 %2")
                    .arg(more)
                    .arg(more == 1 ? QStringLiteral("autre") : QStringLiteral("autres"));
    return list;
}

// The parser's error, with the unknown options shortened: the parser's own text quotes them
// whole.
QString ParserError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return parser.errorText();
    if (unknown.size() == 1)
        return QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
            .arg(Shortened(unknown.first()));
    return QCoreApplication::translate("QCommandLineParser", "Unknown options: %1.")
        .arg(FirstFew(unknown, QStringLiteral("%1")));
}

} // namespace

TCommandLineAnswer ReadCommandLine(const QStringList& arguments) {
    TParserFrench french;
    QCoreApplication::installTranslator(&french);

    QCommandLineParser parser;
    // The toolkit's options are words after a single dash, as in "-platform offscreen".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Le jeu des trivonnes, un jeu de connexion pour deux joueurs, contre "
                       "l'ordinateur ou entre amis.\n"
                       "Sans option, le programme ouvre la fenêtre du jeu."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Affiche cette aide et quitte."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Affiche la version et quitte."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : toolkitValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("valeur"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : toolkitFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString name = QCoreApplication::applicationName();
    auto error = [&](const QString& text) {
        return TCommandLineAnswer{2, {}, name + QStringLiteral(u"\u00a0: ") + text + u'\n'};
    };
    if (!parser.parse(arguments)) return error(ParserError(parser));
    const QStringList extra = parser.positionalArguments();
    if (extra.size() == 1)
        return error(
            QStringLiteral(u"argument inattendu «\u00a0%1\u00a0».").arg(Shortened(extra.first())));
    if (extra.size() > 1)
        return error(QStringLiteral(u"arguments inattendus\u00a0: %1.")
                         .arg(FirstFew(extra, QStringLiteral(u"«\u00a0%1\u00a0»"))));
    if (parser.isSet(help)) return {0, parser.helpText(), {}};
    if (parser.isSet(version))
        return {0, name + u' ' + QLatin1StringView(ProgramVersion) + u'\n', {}};
    return {};
}

std::optional<int> AnswerCommandLine(int& argc, char* argv[]) {
    // A QCoreApplication needs no display, unlike the QApplication that comes after it.
    QCoreApplication application(argc, argv);
    TCommandLineAnswer answer = ReadCommandLine(QCoreApplication::arguments());
    if (!answer.exitStatus) {
        if (const auto missing = MissingDisplay(QCoreApplication::arguments())) {
            answer.exitStatus = 1;
            answer.error = QCoreApplication::applicationName() + QStringLiteral(u"\u00a0: ") +
                           *missing + u'\n';
        }
    }
    std::fputs(answer.output.toUtf8().constData(), stdout);
    std::fputs(answer.error.toUtf8().constData(), stderr);
    return answer.exitStatus;
}

#include "command_line.moc"
