"""Starting the program while Orca listens, as the Orca and braille tests do: the program started,
its window found and activated, and Orca's debug log read for what Orca got of it.

Orca reads the window at start-up when it hears the window's activation. The program tells the
activation even when its accessibility bridge comes up after the window was activated (a test of
its own checks that, with nothing repeated); here, if Orca has handled the program's arrival on
the accessibility bus and no activation of the window reaches it, the activation is given again,
by activating another window and then the program's, a few times at most, and the log says how
many times it took."""
import os
import re
import subprocess
import time

TITLE = "Le jeu des trivonnes"
ACTIVATIONS = 3  # activations of the window at most
# Seconds from Orca's handling the program's arrival to the activation it must then get.
ACTIVATION_WAIT = 10.0
ARRIVED = re.compile(r"object:children-changed:add for \[desktop frame \| main\] .*"
                     r"\[application \| trivonnes\]")
ACTIVATED = re.compile(r"(window:activate|object:state-changed:active) for "
                       rf"\[frame \| {TITLE}\]")


def debug_lines(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            return log.read().splitlines()
    except FileNotFoundError:
        return []


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, timeout=30, text=True,
                          stdout=subprocess.PIPE).stdout.split()


def activate_again(window):
    """Activates a window of no accessible toolkit, which Orca does not read, then the program's
    again."""
    other = subprocess.Popen(["xmessage", "-name", "autre", "-geometry", "+0+0", "autre"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        found = xdotool("search", "--sync", "--classname", "^autre$")[0]
        xdotool("windowactivate", "--sync", found)
        xdotool("windowactivate", "--sync", window)
    finally:
        other.terminate()
        other.wait(timeout=10)


def start(command, work, debug_log, presented, wait_for, say):
    """Starts the program and activates its window; returns the process once presented() is true,
    or once the last activation was not heard either. wait_for(what, test, process) waits for
    test() while the process runs, failing past its own deadline; say(text) writes a line of the
    test's log."""
    start_line = len(debug_lines(debug_log))
    app = subprocess.Popen(command, stdout=open(os.path.join(work, "program.log"), "w"),
                           stderr=subprocess.STDOUT)
    window = xdotool("search", "--sync", "--name", f"^{TITLE}$")[0]
    xdotool("windowactivate", "--sync", window)
    arrived = None  # when Orca was seen to have handled the program's arrival
    for activation in range(1, ACTIVATIONS + 1):
        since, activated_at = len(debug_lines(debug_log)), time.monotonic()
        if activation == 1:
            since = start_line

        def presented_or_lost():
            nonlocal arrived
            if presented():
                return "presented"
            lines = debug_lines(debug_log)
            if any(ACTIVATED.search(line) for line in lines[since:]):
                return None  # Orca has the activation; what it says of it is to come
            if arrived is None and any(ARRIVED.search(line) for line in lines[start_line:]):
                arrived = time.monotonic()
            if arrived is not None and time.monotonic() - max(arrived, activated_at) > ACTIVATION_WAIT:
                return "lost"
            return None

        if wait_for("the window read at start-up", presented_or_lost, app) == "presented":
            if activation > 1:
                say(f"the window was activated {activation} times before Orca read it")
            return app
        activate_again(window)
    say(f"Orca got no activation of the window in {ACTIVATIONS} activations")
    return app
