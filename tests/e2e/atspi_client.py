"""What the AT-SPI clients of the tests share: waiting on the main context with a deadline, and
finding the program's window among the applications on the bus."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TITLE = "Le jeu des trivonnes"
DEADLINE = 15.0  # seconds for any one wait; the test's own timeout is the backstop


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, test, fail, seen):
    """Iterates the main context until test() gives a true value, which it returns; past the
    deadline, fail() is told what was awaited and seen(), what had come by then."""
    end = time.monotonic() + DEADLINE
    while True:
        pump()
        result = test()
        if result:
            return result
        if time.monotonic() > end:
            fail(f"timed out waiting for {what}; {seen()}")
        time.sleep(0.005)


def application_window(name):
    """The program's main window, once the application of that name shows it on the bus."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name and app.get_child_count() > 0:
            window = app.get_child_at_index(0)
            if window is not None and window.get_name() == TITLE:
                return window
    return None
