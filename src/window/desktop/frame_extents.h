#pragma once

#include <QMargins>

class QWindow;

// The frame that the window manager will put around the window, asked for before the window is
// mapped: on X11 a _NET_REQUEST_FRAME_EXTENTS message, answered with _NET_FRAME_EXTENTS on the
// window. No margins on other platforms, without a window manager, with one that does not take
// such requests, or when no answer comes within a second; after such a wait it is not asked again.
// In the window's own pixels, which need not be whole ones on a scaled screen.
QMarginsF FrameExtents(QWindow& window);
