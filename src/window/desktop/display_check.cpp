#include "window/desktop/display_check.h"

#include "window/wording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>
#include <xcb/xcb.h>

namespace {

// The value of a toolkit option as Qt reads it: "-name value" or "--name value".
std::optional<QString> ToolkitOption(const QStringList& arguments, QStringView name) {
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QStringView argument = arguments[i];
        if (argument.startsWith(u"--")) argument = argument.mid(1);
        if (argument.size() == name.size() + 1 && argument.startsWith(u'-') &&
            argument.mid(1) == name)
            return arguments[i + 1];
    }
    return std::nullopt;
}

// The platforms chosen for Qt, the -platform option before QT_QPA_PLATFORM; nothing when
// neither names any.
std::optional<QString> ChosenPlatforms(const QStringList& arguments) {
    if (auto option = ToolkitOption(arguments, u"platform")) return option;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return qEnvironmentVariable("QT_QPA_PLATFORM");
    return std::nullopt;
}

// Whether the platforms, as Qt reads them ("name:arguments", several separated by ";" and
// tried in turn), are X alone: Qt then has nothing to fall back on when X cannot be reached.
bool OnlyX(const QString& platforms) {
    const QStringList entries = platforms.split(u';', Qt::SkipEmptyParts);
    return !entries.isEmpty() && std::ranges::all_of(entries, [](const QString& entry) {
        const QStringList parts = entry.split(u':', Qt::SkipEmptyParts);
        return !parts.isEmpty() && parts.first().compare(u"xcb", Qt::CaseInsensitive) == 0;
    });
}

// The names that Qt's platform plugins answer to, from the plugins' metadata, read without
// loading them: those in the folder named by -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH,
// and in the "platforms" folder of each of Qt's plugin folders.
QStringList KnownPlatforms(const QStringList& arguments) {
    QStringList folders;
    if (const auto folder = ToolkitOption(arguments, u"platformpluginpath")) folders << *folder;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& folder : QCoreApplication::libraryPaths())
        folders << folder + QStringLiteral("/platforms");
    QStringList names;
    for (const QString& folder : folders)
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const QJsonObject meta =
                QPluginLoader(file.absoluteFilePath()).metaData().value(u"MetaData").toObject();
            const QJsonArray keys = meta.value(u"Keys").toArray();
            for (const auto& key : keys) names << key.toString();
        }
    return names;
}

// Whether Qt can load none of the platforms named, as Qt reads them: Qt then aborts with its own
// English lines.
bool NoneKnown(const QString& platforms, const QStringList& arguments) {
    QStringList named;
    for (const QString& entry : platforms.split(u';', Qt::SkipEmptyParts))
        if (const QString name = entry.section(u':', 0, 0); !name.isEmpty()) named << name;
    if (named.isEmpty()) return false;
    const QStringList known = KnownPlatforms(arguments);
    return std::ranges::none_of(
        named, [&](const QString& name) { return known.contains(name, Qt::CaseInsensitive); });
}

bool TakesConnection(const QString& display) {
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

} // namespace

std::optional<QString> MissingDisplay(const QStringList& arguments) {
    // X named alone goes to X, even on a Wayland desktop; another platform is Qt's to open.
    if (const auto platforms = ChosenPlatforms(arguments)) {
        if (NoneKnown(*platforms, arguments)) return UnknownPlatform(Shortened(*platforms));
        if (!OnlyX(*platforms)) return std::nullopt;
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    const QString display =
        ToolkitOption(arguments, u"display").value_or(qEnvironmentVariable("DISPLAY"));
    if (display.isEmpty()) return NoDisplaySet();
    if (!TakesConnection(display)) return DisplayUnreachable(Shortened(display));
    return std::nullopt;
}
