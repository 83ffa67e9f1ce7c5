#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of the program before any window opens.
struct TCommandLineAnswer {
    std::optional<int> exitStatus; // set when the program is to end there, without a window
    QString output;                // for standard output
    QString error;                 // for standard error
};

// Reads the arguments, the program's own path first, and answers in French: help and version
// end the program with status 0, anything unknown with a one-line error and status 2. The
// toolkit's own options (-platform, -style...) are accepted and left to QApplication. Needs a
// QCoreApplication.
TCommandLineAnswer ReadCommandLine(const QStringList& arguments);

// The arguments as Qt reads them: each toolkit option with its value after "=" ("--display=:1",
// "-style=fusion"), which Qt would not see for some of them, split into the option and its value
// ("-display", ":1"). Other arguments as they stand.
QStringList ToolkitArguments(const QStringList& arguments);

// Reads the command line of main() without a display, prints the answer, and returns the exit
// status when the program is to end without a window: 1 when it has no display or platform to
// open on. When the window is to open, leaves main()'s arguments as Qt reads them (above).
std::optional<int> AnswerCommandLine(int& argc, char**& argv);
