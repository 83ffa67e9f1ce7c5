#include "window/desktop/translation.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallFrenchTranslation() {
    // Lives until the program ends; it removes itself should the application still exist.
    static QTranslator translator;
    static const bool installed = translator.load(QStringLiteral(":/translations/qtbase_fr.qm")) &&
                                  QCoreApplication::installTranslator(&translator);
    return installed;
}
