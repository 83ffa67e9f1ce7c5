/*
 * Loads and saves the two marks through a QSettings opened for each call, with the same keys both
 * ways.
 */
#include "window/display_options.h"

#include <QSettings>
#include <QString>

namespace {

constexpr auto Organisation = "trivonnes";
constexpr auto Application = "trivonnes";
constexpr auto LastMoveKey = "display/markLastMove";
constexpr auto WinningChainKey = "display/showWinningChain";

} // namespace

TDisplayOptions TDisplayOptions::Load() {
    const QSettings settings(QString::fromLatin1(Organisation), QString::fromLatin1(Application));
    // The values follow the members' declared order; a key not yet saved gives false.
    return {settings.value(QLatin1String(LastMoveKey), false).toBool(),
            settings.value(QLatin1String(WinningChainKey), false).toBool()};
}

void TDisplayOptions::Save() const {
    QSettings settings(QString::fromLatin1(Organisation), QString::fromLatin1(Application));
    // QSettings may hold these writes until its destructor runs on return.
    settings.setValue(QLatin1String(LastMoveKey), markLastMove);
    settings.setValue(QLatin1String(WinningChainKey), showWinningChain);
}
