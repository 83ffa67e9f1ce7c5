#include "window/desktop/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <utility>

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
        static constexpr std::array<std::pair<const char*, const char*>, 6> texts{{
            {"Usage: %1", "Utilisation : %1"},
            {"Options:", "Options :"},
            {"Unknown option '%1'.", "Option inconnue « %1 »."},
            {"Unknown options: %1.", "Options inconnues : %1."},
            {"Missing value after '%1'.", "Valeur manquante après « %1 »."},
            {"Unexpected value after '%1'.", "Valeur inattendue après « %1 »."},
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

} // namespace

TCommandLineAnswer ReadCommandLine(const QStringList& arguments) {
    TParserFrench french;
    QCoreApplication::installTranslator(&french);

    QCommandLineParser parser;
    // The toolkit's options are words after a single dash, as in "-platform offscreen".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Le jeu des trivonnes, un jeu de connexion à deux joueurs, contre l'ordinateur ou à deux.\n"
        "Sans option, le programme ouvre la fenêtre du jeu."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Affiche cette aide et termine."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Affiche la version et termine."));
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
        return TCommandLineAnswer{2, {}, name + QStringLiteral(" : ") + text + u'\n'};
    };
    if (!parser.parse(arguments)) return error(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return error(QStringLiteral("Argument inattendu « %1 ».").arg(extra.first()));
    if (parser.isSet(help)) return {0, parser.helpText(), {}};
    if (parser.isSet(version)) return {0, name + QStringLiteral(" " TRIVONNES_VERSION "\n"), {}};
    return {};
}

std::optional<int> AnswerCommandLine(int& argc, char* argv[]) {
    // A QCoreApplication needs no display, unlike the QApplication that comes after it.
    QCoreApplication application(argc, argv);
    const TCommandLineAnswer answer = ReadCommandLine(QCoreApplication::arguments());
    std::fputs(answer.output.toUtf8().constData(), stdout);
    std::fputs(answer.error.toUtf8().constData(), stderr);
    return answer.exitStatus;
}

#include "command_line.moc"
