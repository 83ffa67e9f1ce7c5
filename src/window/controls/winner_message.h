#pragma once

#include <QString>

// The program title from the path of its file: the file name up to its first full stop, the
// first letter as it stands and the rest lower case ("JEU.EXE" gives "Jeu").
QString ProgramTitle(const QString& filePath);

// Shows the text in a modal box captioned with the program title: no icon, one OK button that
// Enter, Escape and the close box all press. Returns once it is dismissed.
void ShowWinnerMessage(const QString& text);
