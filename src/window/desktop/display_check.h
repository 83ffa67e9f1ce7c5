#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Whether the window has a display to open on, asked before QApplication, which aborts without
// one. When neither the -platform option nor QT_QPA_PLATFORM chooses Qt's platform and no
// Wayland display is named, the window opens on X: the display named by -display or DISPLAY must
// take a connection. Otherwise Qt decides. Gives the one French line that says what is wrong,
// without the program's name; nothing when the window can go on.
std::optional<QString> MissingDisplay(const QStringList& arguments);
