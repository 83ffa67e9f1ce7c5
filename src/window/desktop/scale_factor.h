#pragma once

#include <QString>

// Qt's scale factor as QT_SCALE_FACTOR sets it: one that is not a number from 0.25 to 8 leaves
// Qt's window unmapped (0, a tiny one, not a number) or larger than any screen (a negative or a
// huge one), so it is taken away before QApplication reads it, and one French line on the
// standard error says so. A value that Qt cannot read as a number, which Qt ignores, is left.
void DropUnusableScaleFactor(const QString& programName);
