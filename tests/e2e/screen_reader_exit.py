"""Closes the real program while a screen reader listens to all it sends: every kind of event,
and every key before the program acts on it, as a screen reader does to speak each key and take
its own. Keys move the focus through the controls, each move waited for, then one more key and
the window's close, as from its close box, come together and are left unanswered, and the
program must end with status 0: under LeakSanitizer, that says it left nothing of its own
unfreed.

Run inside a private D-Bus session (dbus-run-session) on an X server of its own, with the
program and the drive_window tool as arguments. Every wait has a deadline and says what it
waited for."""
import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import atspi_client  # noqa: E402
from atspi_client import DEADLINE, TITLE, application_window  # noqa: E402

NAME = "screen_reader_exit"
# Every kind of event that a screen reader can ask the program for.
EVENT_KINDS = ("object:", "window:", "focus:", "document:", "mouse:", "terminal:")
# From the button, where the window opens with the focus, Tab goes through these controls.
TAB_ORDER = (("Taille", "spin button"), ("Force de l'ordinateur", "slider"),
             ("Joueur 1, ordinateur", "check box"))
focused = []  # (name, role name) of each control that took the focus, in order
keys_heard = []  # the key press events that the keystroke listener saw


def fail(what):
    print(f"{NAME}: {what}")
    sys.exit(1)


def on_event(event):
    if event.type == "object:state-changed:focused" and event.detail1 and event.source:
        focused.append((event.source.get_name(), event.source.get_role_name()))


def on_key(event, *_):
    if event.type == Atspi.EventType.KEY_PRESSED_EVENT:
        keys_heard.append(event.event_string)
    return False  # the program gets the key too


def wait_for(what, test):
    return atspi_client.wait_for(what, test, fail,
                                 lambda: f"focused: {focused}, keys heard: {keys_heard}")


def main():
    program, drive = sys.argv[1], sys.argv[2]
    listener = Atspi.EventListener.new(on_event)
    for kind in EVENT_KINDS:
        listener.register(kind)
    # Synchronous and able to take the key, as a screen reader's: the program waits for the
    # listener's answer before it acts on each key.
    key_listener = Atspi.DeviceListener.new(on_key)
    Atspi.register_keystroke_listener(
        key_listener, None, 0,
        1 << Atspi.EventType.KEY_PRESSED_EVENT | 1 << Atspi.EventType.KEY_RELEASED_EVENT,
        Atspi.KeyListenerSyncType.SYNCHRONOUS | Atspi.KeyListenerSyncType.CANCONSUME)
    # One round trip to the registry, so the program's bridge sees these listeners at its start.
    Atspi.get_desktop(0).get_child_count()

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # Whole stacks of allocations under AddressSanitizer: Qt's libraries keep no frame pointers,
    # and LeakSanitizer's suppressions name a caller further up than the fast unwinder reaches.
    env["ASAN_OPTIONS"] = ":".join(filter(None, (os.environ.get("ASAN_OPTIONS"),
                                                 "fast_unwind_on_malloc=0")))
    log = open(os.path.join(os.environ["work"], "program.log"), "w")
    process = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        run(process, os.path.basename(program), drive)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait(timeout=10)


def run(process, name, drive):
    wait_for(f'the application "{name}" with its window "{TITLE}"',
             lambda: process.poll() is None and application_window(name)
             or process.poll() is not None and fail("the program ended"))
    window = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{TITLE}$"],
                            check=True, timeout=DEADLINE, capture_output=True,
                            text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=DEADLINE)

    for count, control in enumerate(TAB_ORDER, 1):
        subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=DEADLINE)
        wait_for(f"Tab number {count} to focus the {control[1]} \"{control[0]}\"",
                 lambda: control in focused)
    wait_for(f"the keystroke listener to hear the {len(TAB_ORDER)} presses of Tab",
             lambda: len(keys_heard) >= len(TAB_ORDER))

    # One more key and the close in one flush, and no answer to the key from here on, since this
    # client answers only while it iterates its main context: the program ends while Qt's bridge
    # still holds its copies of the key's press and release for the listener's answer, and the
    # bridge never frees them.
    subprocess.run([drive, window, "key", "Tab", "close"], check=True, timeout=DEADLINE)
    try:
        process.wait(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        fail(f"the program did not end within {DEADLINE:.0f} s of the close")
    if process.returncode != 0:
        fail(f"the program ended with status {process.returncode}")
    print(f"{NAME}: passed, {len(keys_heard)} keys heard")


main()
