"""The game heard by a screen reader that comes after the window was activated: the program's
window active and painted first, then Orca started, which turns the desktop's accessibility on;
then, with Orca ready, a program whose accessibility bus becomes reachable only once its window
is active, as when the bus is slow to answer on a busy desktop. Each time Orca must say the
window and its focused button, as at an ordinary start, without anything repeated.

Run inside a private D-Bus session on an X server with a window manager (late_screen_reader.sh)."""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

TITLE = "Le jeu des trivonnes"
ONE_WAIT = 30.0  # seconds for any one wait; the test's own timeout is the backstop
work = os.environ["work"]
SPEECH_LOG = os.environ["SPEECH_LOG"]
DEBUG_LOG = os.path.join(work, "orca-debug.log")
ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_main.py")
# What Orca says of the window at start-up: its title, the strip, the focused button.
STARTUP = [f"^{TITLE} cadre\\.?$", r"^Réglages tableau de bord\.?$",
           r"^Nouvelle partie bouton\.?$"]
# The centre of the "Nouvelle partie" button in the window, and the button's area, in the
# window's pixels; a pixel of player 1's red disc, painted red by the window's first paint.
BUTTON = (292, 36)
BUTTON_AREA = "137x40+224+17"
RED_DISC = "1x1+86+47"


def fail(what):
    print(f"late_screen_reader: {what}")
    sys.exit(1)


def said():
    """The texts the synthesizer said in full, in order."""
    with open(SPEECH_LOG, encoding="utf-8", errors="replace") as log:
        return [line.split(" ", 2)[2] for line in log.read().splitlines()
                if line.startswith("end ")]


def wait_for(what, test, *processes):
    end = time.monotonic() + ONE_WAIT
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        result = test()
        if result:
            return result
        for name, process in processes:
            if process.poll() is not None:
                fail(f"{name} ended while waiting for {what}")
        if time.monotonic() > end:
            fail(f"timed out waiting for {what}; Orca said: " + " | ".join(said()[-12:]))
        time.sleep(0.02)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, timeout=ONE_WAIT, text=True,
                          stdout=subprocess.PIPE).stdout.split()


def shot(window, area):
    """The pixels of an area of the window, as text."""
    return subprocess.run(["import", "-silent", "-window", window, "-crop", area, "txt:-"],
                          check=True, timeout=ONE_WAIT, text=True, stdout=subprocess.PIPE).stdout


def start_active(env, log):
    """Starts the program, activates its window and returns once the program has taken the
    activation in: the pointer then moved onto the button lights it, an event that the program
    handles after the activation, which came to it before."""
    app = subprocess.Popen([sys.argv[1]], env=env, stdout=log, stderr=subprocess.STDOUT)
    window = xdotool("search", "--sync", "--name", f"^{TITLE}$")[0]
    xdotool("mousemove", "0", "0")
    xdotool("windowactivate", "--sync", window)
    wait_for("the window's first paint", lambda: " red" in shot(window, RED_DISC),
             ("the program", app))
    before = shot(window, BUTTON_AREA)
    xdotool("mousemove", "--window", window, *map(str, BUTTON))
    wait_for("the button lit under the pointer", lambda: shot(window, BUTTON_AREA) != before,
             ("the program", app))
    return app


def heard_startup(since, *processes):
    wait_for("the window and its button to be said",
             lambda: any(re.search(STARTUP[-1], text) for text in said()[since:]), *processes)
    heard = said()[since:]
    if len(heard) != len(STARTUP) or not all(map(re.search, STARTUP, heard)):
        fail("Orca said: " + " | ".join(heard))
    print("late_screen_reader: heard " + " | ".join(heard))


class AccessibilityBus:
    """The desktop's accessibility service (the AT-SPI bus launcher's name on the session bus) on
    a session bus of its own, answering with the address of the real accessibility bus, and only
    once it is told to appear."""

    INTERFACES = """<node>
      <interface name="org.a11y.Bus">
        <method name="GetAddress"><arg type="s" direction="out"/></method>
      </interface>
      <interface name="org.a11y.Status">
        <property name="IsEnabled" type="b" access="read"/>
        <property name="ScreenReaderEnabled" type="b" access="read"/>
      </interface>
    </node>"""

    def __init__(self, address):
        self.address = address
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                       stdout=subprocess.PIPE, text=True)
        self.bus = self.daemon.stdout.readline().strip()
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.connection = Gio.DBusConnection.new_for_address_sync(self.bus, flags, None, None)

    def appear(self):
        def method(_connection, _sender, _path, _interface, _name, _parameters, invocation):
            invocation.return_value(GLib.Variant("(s)", (self.address,)))

        def get(*_):
            return GLib.Variant("b", True)

        for interface in Gio.DBusNodeInfo.new_for_xml(self.INTERFACES).interfaces:
            self.connection.register_object("/org/a11y/bus", interface, method, get, None)
        self.connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "RequestName",
                                  GLib.Variant("(su)", ("org.a11y.Bus", 4)), None,
                                  Gio.DBusCallFlags.NONE, -1, None)

    def stop(self):
        self.connection.close_sync(None)
        self.daemon.terminate()
        self.daemon.wait(timeout=10)


def main():
    log = open(os.path.join(work, "program.log"), "w")
    # The program first, with nobody listening yet; then Orca, which turns accessibility on.
    app = start_active(os.environ, log)
    orca = subprocess.Popen(["/usr/bin/python3", "-B", ORCA, os.path.join(work, "orca"), DEBUG_LOG],
                            stdout=open(os.path.join(work, "orca.log"), "w"),
                            stderr=subprocess.STDOUT)
    bus = None
    try:
        running = [("Orca", orca), ("the program", app)]
        wait_for("Orca's greeting", lambda: any("Lecteur d’écran activé" in t for t in said()),
                 *running)
        heard_startup(len(said()), *running)
        app.terminate()
        app.wait(timeout=10)

        # Orca ready and the program's accessibility bus reachable only once its window is
        # active: the program's session bus is another, which says where the accessibility bus
        # is only when told to, and the address on the root window is taken away meanwhile.
        address = xdotool_root_property("AT_SPI_BUS")
        subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], check=True)
        bus = AccessibilityBus(address)
        since = len(said())
        app = start_active(dict(os.environ, DBUS_SESSION_BUS_ADDRESS=bus.bus), log)
        running[1] = ("the program", app)
        bus.appear()
        heard_startup(since, *running)
        print("late_screen_reader: passed")
    finally:
        for process in [app, orca]:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        if bus is not None:
            bus.stop()


def xdotool_root_property(name):
    """A string property of the root window."""
    out = subprocess.run(["xprop", "-root", name], check=True, text=True,
                         stdout=subprocess.PIPE).stdout
    match = re.search(r'= "(.*)"', out)
    if not match:
        fail(f"the root window has no {name}: {out.strip()}")
    return match.group(1)


main()
