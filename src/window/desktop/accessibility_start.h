#pragma once

// Assistive tools hear the game whenever they come: a screen reader turned on after the game
// started, or Qt's bridge reaching the accessibility bus only after the window was activated.

// Lets Qt's bridge connect to the accessibility bus whenever the bus is there, not only when a
// screen reader was already on as the program started: Qt 6.4 reads that status once and does
// not follow it, so a screen reader turned on later would never hear the game. A value that the
// user set is kept. Call before QApplication is made.
void AllowAccessibilityAtAnyTime();

// Once the bridge starts, tells assistive tools that the window already active is active, and
// which control has the focus, as the bridge would have told them had it been there when the
// window was activated. Call once QApplication exists.
void TellActiveWindowWhenAccessibilityStarts();
