"""Drives the real program the way a screen reader does, over AT-SPI: finds the controls by their
French names, starts a game, moves the keyboard cursor and hears the board view's description
change, places a link with Space and hears the computer's answer, then hears both taken back
(Ctrl+Z), the hint (H) and both played again (Ctrl+Shift+Z).

Run inside a private D-Bus session (dbus-run-session) on an X server of its own. Every wait has a
deadline and says what it waited for."""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TITLE = "Le jeu des trivonnes"
DEADLINE = 15.0  # seconds for any one wait; the test's own timeout is the backstop
DESCRIPTION = "object:property-change:accessible-description"
FOCUSED = "object:state-changed:focused"
heard = []  # (event type, source, detail1) in the order they came


def fail(what):
    print(f"screen_reader: {what}")
    sys.exit(1)


def on_event(event):
    heard.append((event.type, event.source, event.detail1))


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, test):
    """Iterates the main context until test() gives a true value, which it returns."""
    end = time.monotonic() + DEADLINE
    while True:
        pump()
        result = test()
        if result:
            return result
        if time.monotonic() > end:
            fail(f"timed out waiting for {what}; heard: "
                 + ", ".join(f"{kind} {source.get_name() if source else None}"
                             for kind, source, _ in heard))
        time.sleep(0.005)


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(root, name, role):
    for node in walk(root):
        if node.get_name() == name and node.get_role_name() == role:
            return node
    fail(f'no {role} named "{name}"; found: '
         + ", ".join(f'{n.get_role_name()} "{n.get_name()}"' for n in walk(root)))


def description_events(board, since):
    """The description changes of the board heard after the first `since` events."""
    return sum(1 for kind, source, _ in heard[since:] if kind == DESCRIPTION and source == board)


def heard_description(board, text, since, events=1):
    """The board's description once it has changed `events` times after the first `since` events
    and then reads `text`. The event names the object only, so the text is read afresh."""
    return description_events(board, since) >= events and board.get_description() == text


def took_focus(control, since):
    return any(kind == FOCUSED and source == control and gained
               for kind, source, gained in heard[since:])


def main():
    program = sys.argv[1]
    listener = Atspi.EventListener.new(on_event)
    for kind in (DESCRIPTION, FOCUSED):
        listener.register(kind)
    # One round trip to the registry, so the program's bridge sees these listeners at its start.
    Atspi.get_desktop(0).get_child_count()

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    log = open(os.path.join(os.environ["work"], "program.log"), "w")
    process = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        run(process, os.path.basename(program))
    finally:
        process.terminate()
        process.wait(timeout=10)


def application_window(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name and app.get_child_count() > 0:
            window = app.get_child_at_index(0)
            if window is not None and window.get_name() == TITLE:
                return window
    return None


def run(process, name):
    window = wait_for(f'the application "{name}" with its window "{TITLE}"',
                      lambda: process.poll() is None and application_window(name)
                      or process.poll() is not None and fail("the program ended"))
    subprocess.run(["xdotool", "search", "--sync", "--name", f"^{TITLE}$", "windowfocus",
                    "--sync"], check=True, timeout=DEADLINE, stdout=subprocess.DEVNULL)

    button = find(window, "Nouvelle partie", "push button")
    size = find(window, "Taille", "spin button")
    strength = find(window, "Force de l'ordinateur", "slider")
    computer1 = find(window, "Joueur 1 : ordinateur", "check box")
    computer2 = find(window, "Joueur 2 : ordinateur", "check box")
    board = find(window, "Plateau", "canvas")
    label1 = find(window, "Joueur 1 (rouge)", "label")
    find(window, "Joueur 2 (bleu)", "label")
    find(window, "Couleur du joueur 1 : rouge", "image")
    find(window, "Couleur du joueur 2 : bleu", "image")
    if computer1.get_state_set().contains(Atspi.StateType.CHECKED):
        fail("player 1 is a computer at start-up")
    if not computer2.get_state_set().contains(Atspi.StateType.CHECKED):
        fail("player 2 is not a computer at start-up")
    if strength.get_current_value() != 2500:
        fail(f"the strength reads {strength.get_current_value()}")
    if board.get_description() != "Aucune partie en cours.":
        fail(f'before a game the board says "{board.get_description()}"')
    if label1.get_description() != "":
        fail(f'before a game the label of player 1 says "{label1.get_description()}"')

    # A game of size 5 from the button's action.
    size.set_current_value(5)
    wait_for("the size to read 5", lambda: size.get_current_value() == 5)
    # Qt's bridge answers only the action names that do not depend on the language.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        actions = [button.get_action_name(i) for i in range(button.get_n_actions())]
    since = len(heard)
    button.do_action(actions.index("Press"))
    started = "Au tour du joueur 1 (rouge). Curseur (5, 5) : libre."
    wait_for(f'"{started}"', lambda: heard_description(board, started, since))

    # The board takes the focus, and the arrows move the cursor; each move is heard once.
    since = len(heard)
    board.grab_focus()
    wait_for("the board view to take the focus", lambda: took_focus(board, since))
    # Up then Down comes back by the column kept.
    walk_keys = [("Right", "(7, 5) : libre"), ("Up", "(8, 4) : libre"),
                 ("Left", "(6, 4) : libre"), ("Down", "(7, 5) : libre"),
                 ("Up", "(6, 4) : libre"), ("Left", "(4, 4) : libre")]
    for key, where in walk_keys:
        since = len(heard)
        subprocess.run(["xdotool", "key", key], check=True, timeout=DEADLINE)
        text = f"Au tour du joueur 1 (rouge). Curseur {where}."
        wait_for(f'"{text}" after {key}', lambda: heard_description(board, text, since))
    # The focus leaving the board comes after every event of the keys before it.
    last_key = since
    since = len(heard)
    button.grab_focus()
    wait_for("the focus on the button", lambda: took_focus(button, since))
    if description_events(board, last_key) != 1:
        fail(f"{description_events(board, last_key)} description changes for one key")

    # Space places player 1's link on (4, 4): heard once for it, and once for the computer's
    # answer for player 2.
    since = len(heard)
    board.grab_focus()
    wait_for("the board view to take the focus again", lambda: took_focus(board, since))
    since = len(heard)
    subprocess.run(["xdotool", "key", "space"], check=True, timeout=DEADLINE)
    answer = ("Au tour du joueur 1 (rouge). Curseur (4, 4) : lien rouge. "
              "Dernier coup : joueur 2 (bleu) en (")

    def answered():
        text = board.get_description()
        return (description_events(board, since) >= 2 and text.startswith(answer)
                and text.endswith(").") and text)

    text = wait_for("the computer's answer to be heard", answered)
    print(f'screen_reader: heard "{text}"')
    if label1.get_description() != "à jouer":
        fail(f'after the answer the label of player 1 says "{label1.get_description()}"')
    last_move = text[text.index("Dernier coup"):]
    blue = last_move[len("Dernier coup : joueur 2 (bleu) en "):-1]

    # Ctrl+Z takes both moves back and says which; H says where the hint is; Ctrl+Shift+Z
    # plays both again, heard as the moves were.
    since = len(heard)
    subprocess.run(["xdotool", "key", "ctrl+z"], check=True, timeout=DEADLINE)
    taken_back = (f"Coups annulés : joueur 2 (bleu) en {blue}, joueur 1 (rouge) en (4, 4). "
                  "Au tour du joueur 1 (rouge). Curseur (4, 4) : libre.")
    wait_for(f'"{taken_back}"', lambda: heard_description(board, taken_back, since))
    since = len(heard)
    subprocess.run(["xdotool", "key", "h"], check=True, timeout=DEADLINE)

    def hinted():
        text = board.get_description()
        return (description_events(board, since) >= 1 and text.startswith("Indice : (")
                and "Au tour du joueur 1 (rouge). Curseur (" in text and text)

    print(f'screen_reader: heard "{wait_for("the hint to be heard", hinted)}"')
    since = len(heard)
    subprocess.run(["xdotool", "key", "ctrl+shift+z"], check=True, timeout=DEADLINE)
    wait_for(f'"{last_move}" again',
             lambda: description_events(board, since) >= 1
             and board.get_description().endswith(last_move)
             and board.get_description().startswith("Au tour du joueur 1 (rouge)."))
    print("screen_reader: passed")


main()
