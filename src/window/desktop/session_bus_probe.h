#pragma once

#include <QString>
#include <chrono>
#include <optional>

// Whether the session bus answers at all, asked over a socket of its own with a bound, before
// anything of Qt's connects to it: Qt's connection waits for the bus's first answer with
// libdbus's 25 s default, and Qt's accessibility bridge connects at start-up, before the window
// shows. Only a bus on a local socket (unix:path= or unix:abstract=, or $XDG_RUNTIME_DIR/bus when
// DBUS_SESSION_BUS_ADDRESS is unset) is asked; the address of any other is taken on trust.
// Gives the address that did not answer within the bound, nothing when the bus answered or was
// not asked.
std::optional<QString> SilentSessionBus(std::chrono::milliseconds bound);

// The time that a session bus is given to answer.
inline constexpr std::chrono::milliseconds SessionBusBound{1000};

// Run before QApplication: when the session bus does not answer within the bound, says so in one
// French line on the standard error and sets the bus aside for this run, so that the window
// shows and plays without the accessibility bridge and with nobody counted as listening.
void SetAsideSilentSessionBus(const QString& programName);
