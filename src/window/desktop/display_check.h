#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Whether the window has a platform and a display to open on, asked before QApplication, which
// aborts without them. A platform chosen by the -platform option or QT_QPA_PLATFORM must be one
// that Qt has a plugin for (one of several tried in turn). The window opens on X when the -platform
// option or QT_QPA_PLATFORM chooses X alone, and when neither chooses a platform and no Wayland
// display is named: the display named by -display or DISPLAY must then take a connection. Otherwise
// Qt decides. Gives the one French line that says what is wrong, without the program's name;
// nothing when the window can go on. Needs a QCoreApplication.
std::optional<QString> MissingDisplay(const QStringList& arguments);
