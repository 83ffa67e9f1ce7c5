/*
 * Answers the command line, prepares the environment Qt starts in, then builds the application and
 * its main window, whose run gives the exit status.
 */
#include "window/desktop/accessibility_start.h"
#include "window/desktop/command_line.h"
#include "window/desktop/scale_factor.h"
#include "window/desktop/session_bus_probe.h"
#include "window/desktop/translation.h"
#include "window/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

int main(int argc, char* argv[]) {
    // Help, version and wrong options are answered before QApplication, which needs a display.
    if (const auto status = AnswerCommandLine(argc, argv)) return *status;
    const QString name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    // Qt reads its scale settings while QApplication is built, so a later change would have no
    // effect.
    DropUnusableScaleFactor(name);
    SetAsideSilentSessionBus(name);
    AllowAccessibilityAtAnyTime();
    QApplication application(argc, argv);
    TellActiveWindowWhenAccessibilityStarts();
    InstallFrenchTranslation();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trivonnes.trivonnes"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/trivonnes-32.png")));
    // Declared after the application, so destroyed before it, as Qt requires of widgets.
    TMainWindow window;
    return RunProgram(window);
}
