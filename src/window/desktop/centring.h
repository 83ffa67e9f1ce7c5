#pragma once

class QWidget;

// Centres the top-level window on its screen, the window manager's frame included: at once with
// no frame, then again just before the window is first mapped, once the window manager has told
// the frame it will add. The window does not move once it is on the screen.
void CentreOnScreen(QWidget& window);
