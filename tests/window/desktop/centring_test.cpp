#include "window/desktop/centring.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

// Read by gtest in QPoint's own namespace when a comparison fails.
inline void PrintTo(QPoint p, std::ostream* out) {
    *out << '(' << p.x() << ", " << p.y() << ')';
}

namespace {

struct TPlacementCase {
    const char* what;
    QSize window;
    QMarginsF frame;
    QRect available;
    QPoint expected;
};

TEST(WindowPosition, CentresWhatFitsAndKeepsTheFramesTopLeftOnTheScreen) {
    const QSize window(474, 528);
    const QMarginsF openbox(1, 20, 1, 1);
    // Openbox's frame in the window's pixels at twice the scale.
    const QMarginsF halved(0.5, 10, 0.5, 0.5);
    // In "framed, fits" the outer size is 476 by 549: across, (1280 - 476) / 2 + 1 = 403; down,
    // (1024 - 549) / 2 + 20 = 257.5, expected as 258.
    const TPlacementCase cases[] = {
        {"no frame, fits", window, {}, {0, 0, 1280, 1024}, {403, 248}},
        {"framed, fits", window, openbox, {0, 0, 1280, 1024}, {403, 258}},
        {"fits exactly", {798, 459}, openbox, {0, 0, 800, 480}, {1, 20}},
        {"too tall: centred across, at the top", window, openbox, {0, 0, 800, 480}, {163, 20}},
        {"too wide: at the left, centred down", {900, 300}, {}, {0, 0, 800, 480}, {0, 90}},
        {"too wide and too tall", window, openbox, {0, 0, 427, 341}, {1, 20}},
        {"half-pixel margins, too tall: the frame not cut",
         window,
         halved,
         {0, 0, 683, 384},
         {105, 10}},
        {"half-pixel margins, too wide: rounded inwards",
         {700, 100},
         halved,
         {0, 0, 683, 384},
         {1, 147}},
        {"half-pixel margins, fits", {172, 72}, halved, {0, 0, 683, 384}, {256, 161}},
        {"below a panel", window, openbox, {0, 30, 800, 450}, {163, 50}},
        {"on a second screen", window, {}, {1280, 0, 683, 384}, {1385, 0}},
    };
    for (const TPlacementCase& c : cases)
        EXPECT_EQ(WindowPosition(c.window, c.frame, c.available), c.expected) << c.what;
}

// A window manager's frame that could not be, as one that lies or errs answers it, or as a
// scale factor of 0 or not a number makes it once divided by the scale: the window is centred as
// if it had no frame, on the screen, and nothing overflows.
TEST(WindowPosition, LeavesOutAFrameThatCouldNotBe) {
    const QSize window(474, 528);
    const QRect screen(0, 0, 1280, 1024);
    const QPoint unframed(403, 248);
    constexpr qreal huge = 2147483647;
    constexpr qreal infinite = std::numeric_limits<qreal>::infinity();
    constexpr qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const TPlacementCase cases[] = {
        {"every margin 0x7fffffff", window, {huge, huge, huge, huge}, screen, unframed},
        {"the left margin 0x7fffffff", window, {huge, 20, 1, 1}, screen, unframed},
        {"the top margin 0xffffffff, read as -1", window, {1, -1, 1, 1}, screen, unframed},
        {"margins wider than the screen", window, {640, 20, 640, 1}, screen, unframed},
        {"margins taller than the screen", window, {1, 1000, 1, 24}, screen, unframed},
        {"infinite margins, a scale of 0",
         window,
         {infinite, infinite, infinite, infinite},
         screen,
         unframed},
        {"margins not numbers, 0 divided by a scale of 0",
         window,
         {nan, nan, nan, nan},
         screen,
         unframed},
        {"on a second screen", window, {huge, huge, huge, huge}, {1280, 0, 683, 384}, {1385, 0}},
        {"the largest window Qt makes", {16777215, 16777215}, {huge, 0, 0, 0}, screen, {0, 0}},
    };
    for (const TPlacementCase& c : cases)
        EXPECT_EQ(WindowPosition(c.window, c.frame, c.available), c.expected) << c.what;
}

} // namespace
