#pragma once

#include <QString>

class QWidget;

// The program title from the path of its file: the file name up to its first full stop, the
// first letter as it stands and the rest lower case ("JEU.EXE" gives "Jeu").
QString ProgramTitle(const QString& filePath);

// Shows the text in a modal box captioned with the program title: no icon, one OK button that
// Enter, Escape and the close box all press. Returns once it is dismissed. The box belongs to
// the owner, the main window: a window manager keeps it above the owner and treats the two as
// one, and it has no minimise button. Minimised alone all the same, it comes back at once, for
// the owner waits for its answer; minimised with the owner, it comes back with it.
void ShowWinnerMessage(QWidget* owner, const QString& text);
