/*
 * Shows the window, then blocks in the loop of a QApplication the caller has already built.
 */
#include "window/program.h"

#include <QApplication>

int RunProgram(TMainWindow& window) {
    window.show();
    return QApplication::exec();
}
