#pragma once

#include "window/main_window.h"

// Shows the main window and runs the main event loop until the program is asked to end, which
// closing the window does. Returns the loop's exit status.
int RunProgram(TMainWindow& window);
