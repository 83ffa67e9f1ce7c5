#include "window/desktop/command_line.h"

#include "version.h"
#include "window/desktop/display_check.h"
#include "window/wording.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The parser's own texts that this program can print, in French whatever the locale. Qt's own
// French catalogue comes in a package of its own and leaves some of these in English.
class TParserFrench : public QTranslator {
    Q_OBJECT

  public:
    explicit TParserFrench(QObject* parent = nullptr) : QTranslator(parent) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (qstrcmp(context, "QCommandLineParser") != 0) return {};
        return ParserText(sourceText);
    }
};

// The options that QGuiApplication and QApplication read themselves, with a value or without.
constexpr std::array toolkitValueOptions{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr std::array toolkitFlagOptions{"reverse", "widgetcount"};

// An error quotes this many of several offending arguments, each shortened, so that its line
// stays short whatever the command line holds.
constexpr qsizetype QuotedCount = 3;

// The first few of the arguments, each shortened and quoted, joined with commas, then how many
// more there are.
QString FirstFew(const QStringList& arguments, QString (*quote)(const QString&)) {
    QStringList shown;
    for (const QString& argument : arguments.first(std::min(arguments.size(), QuotedCount)))
        shown << quote(Shortened(argument));
    QString list = shown.join(QStringLiteral(", "));
    if (const qsizetype more = arguments.size() - shown.size(); more > 0) list += AndOthers(more);
    return list;
}

QString AsItStands(const QString& argument) {
    return argument;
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
        .arg(FirstFew(unknown, AsItStands));
}

} // namespace

TCommandLineAnswer ReadCommandLine(const QStringList& arguments) {
    TParserFrench french;
    QCoreApplication::installTranslator(&french);

    QCommandLineParser parser;
    // The toolkit's options are words after a single dash, as in "-platform offscreen".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(ProgramDescription());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, HelpOptionText());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     VersionOptionText());
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : toolkitValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), {}, OptionValueName());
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
        return TCommandLineAnswer{2, {}, ProgramError(name, text)};
    };
    if (!parser.parse(arguments)) return error(ParserError(parser));
    const QStringList extra = parser.positionalArguments();
    if (extra.size() == 1) return error(UnexpectedArgument(Shortened(extra.first())));
    if (extra.size() > 1) return error(UnexpectedArguments(FirstFew(extra, Quoted)));
    if (parser.isSet(help)) return {0, parser.helpText(), {}};
    if (parser.isSet(version))
        return {0, name + u' ' + QLatin1StringView(ProgramVersion) + u'\n', {}};
    return {};
}

QStringList ToolkitArguments(const QStringList& arguments) {
    QStringList split;
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        QStringView name = QStringView(argument).first(std::max<qsizetype>(equals, 0));
        if (name.startsWith(u"--")) name = name.mid(1);
        const bool toolkit = equals > 1 && name.startsWith(u'-') &&
                             std::ranges::any_of(toolkitValueOptions, [&](const char* option) {
                                 return name.mid(1) == QLatin1StringView(option);
                             });
        if (toolkit)
            split << name.toString() << argument.mid(equals + 1);
        else
            split << argument;
    }
    return split;
}

std::optional<int> AnswerCommandLine(int& argc, char**& argv) {
    // A QCoreApplication needs no display, unlike the QApplication that comes after it.
    std::optional<QCoreApplication> application(std::in_place, argc, argv);
    const QStringList given = QCoreApplication::arguments();
    TCommandLineAnswer answer = ReadCommandLine(given);
    const QStringList arguments = ToolkitArguments(given);
    if (!answer.exitStatus) {
        if (const auto missing = MissingDisplay(arguments)) {
            answer.exitStatus = 1;
            answer.error = ProgramError(QCoreApplication::applicationName(), *missing);
        }
    }
    std::fputs(answer.output.toUtf8().constData(), stdout);
    std::fputs(answer.error.toUtf8().constData(), stderr);
    if (!answer.exitStatus && arguments != given) {
        // Kept for the whole run, as main()'s own arguments are.
        static std::vector<QByteArray> kept;
        static std::vector<char*> pointers;
        application.reset();
        kept.reserve(std::size_t(arguments.size()));
        pointers.reserve(std::size_t(arguments.size()) + 1);
        for (const QString& argument : arguments) kept.push_back(argument.toLocal8Bit());
        for (QByteArray& argument : kept) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        argc = int(kept.size());
        argv = pointers.data();
    }
    return answer.exitStatus;
}

#include "command_line.moc"
