#include "window/desktop/display_check.h"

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

bool TakesConnection(const QString& display) {
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

} // namespace

std::optional<QString> MissingDisplay(const QStringList& arguments) {
    if (ToolkitOption(arguments, u"platform") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    const QString display =
        ToolkitOption(arguments, u"display").value_or(qEnvironmentVariable("DISPLAY"));
    if (display.isEmpty())
        return QStringLiteral(u"aucun affichage n'est défini (variable DISPLAY vide), la fenêtre "
                              u"du jeu ne peut pas s'ouvrir.");
    if (!TakesConnection(display))
        return QStringLiteral(u"impossible de joindre l'affichage «\u00a0%1\u00a0», la fenêtre du "
                              u"jeu ne peut pas s'ouvrir.")
            .arg(display);
    return std::nullopt;
}
