#include "window/display_options.h"

#include <QSettings>
#include <QString>

namespace {

const QString Organisation = QStringLiteral("trivonnes");
const QString Application = QStringLiteral("trivonnes");
const QString LastMoveKey = QStringLiteral("display/markLastMove");
const QString WinningChainKey = QStringLiteral("display/showWinningChain");

} // namespace

TDisplayOptions TDisplayOptions::Load() {
    const QSettings settings(Organisation, Application);
    return {settings.value(LastMoveKey, false).toBool(),
            settings.value(WinningChainKey, false).toBool()};
}

void TDisplayOptions::Save() const {
    QSettings settings(Organisation, Application);
    settings.setValue(LastMoveKey, markLastMove);
    settings.setValue(WinningChainKey, showWinningChain);
}
