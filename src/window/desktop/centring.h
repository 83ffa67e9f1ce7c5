#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the given size goes on the screen's available area, given the frame that the
// window manager puts around it: the frame centred along each axis where it fits, else with its
// left or top edge on the area's, so that the title bar and the controls under it stay
// reachable when the frame is larger than the screen. The frame's margins need not be whole
// pixels on a scaled screen; the frame never starts before the area. A frame that could not be
// (margins that are not numbers, negative ones, or ones as large as the area) is left out.
QPoint WindowPosition(QSize window, const QMarginsF& frame, QRect available);

// Places the top-level window on its screen as above, the window manager's frame included: at
// once with no frame, then again just before the window is first mapped, once the window manager
// has told the frame it will add. The window does not move once it is on the screen.
void CentreOnScreen(QWidget& window);
