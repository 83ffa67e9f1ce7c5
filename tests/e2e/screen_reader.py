"""Drives the real program the way a screen reader does, over AT-SPI: finds the controls by their
French names, starts a game, moves the keyboard cursor and hears the focus go to the cell of each
crossing, places a link with Space and hears the move and the computer's answer in a
notification, then hears both taken back (Ctrl+Z), the hint (H) and both played again
(Ctrl+Shift+Z). What is heard is what each event names, read as the event comes, as a screen
reader reads it; nothing is read again afterwards.

Run inside a private D-Bus session (dbus-run-session) on an X server of its own. Every wait has a
deadline and says what it waited for."""
import os
import re
import subprocess
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import atspi_client  # noqa: E402
from atspi_client import DEADLINE, TITLE, application_window  # noqa: E402

FOCUSED = "object:state-changed:focused"
SHOWING = "object:state-changed:showing"
heard = []  # (event type, source, detail1, role name, name) in the order they came


def fail(what):
    print(f"screen_reader: {what}")
    sys.exit(1)


def text_of(source):
    """An object's name; a notification's news, which a screen reader reads from its labels."""
    if source.get_role_name() != "notification":
        return source.get_name()
    labels = (source.get_child_at_index(i) for i in range(source.get_child_count()))
    return "".join(label.get_name() for label in labels
                   if label is not None and label.get_role_name() == "label")


def on_event(event):
    source = event.source
    heard.append((event.type, source, event.detail1,
                  source.get_role_name() if source else None,
                  text_of(source) if source else None))


def wait_for(what, test):
    return atspi_client.wait_for(what, test, fail, lambda: "heard: " + ", ".join(
        f"{kind} {role} {name}" for kind, _, _, role, name in heard))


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


def cells_focused(since):
    """The names of the cells that took the focus after the first `since` events, one for each
    move of the focus (Qt's bridge reports one focus change twice)."""
    names = []
    for kind, source, gained, role, name in heard[since:]:
        if kind == FOCUSED and gained and role == "menu item":
            if not names or names[-1] != (source, name):
                names.append((source, name))
    return [name for _, name in names]


def news(since):
    """The notifications shown after the first `since` events."""
    return [name for kind, _, shown, role, name in heard[since:]
            if kind == SHOWING and shown and role == "notification"]


def key_and_news(key, what, pattern):
    """Presses the key and waits for a notification that the pattern matches whole; returns the
    match."""
    since = len(heard)
    subprocess.run(["xdotool", "key", key], check=True, timeout=DEADLINE)
    pattern = re.compile(pattern)
    return wait_for(what, lambda: next(
        (match for match in map(pattern.fullmatch, news(since)) if match), None))


def took_focus(control, since):
    return any(kind == FOCUSED and source == control and gained
               for kind, source, gained, _, _ in heard[since:])


def main():
    program = sys.argv[1]
    listener = Atspi.EventListener.new(on_event)
    for kind in (FOCUSED, SHOWING):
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


def run(process, name):
    window = wait_for(f'the application "{name}" with its window "{TITLE}"',
                      lambda: process.poll() is None and application_window(name)
                      or process.poll() is not None and fail("the program ended"))
    subprocess.run(["xdotool", "search", "--sync", "--name", f"^{TITLE}$", "windowfocus",
                    "--sync"], check=True, timeout=DEADLINE, stdout=subprocess.DEVNULL)

    button = find(window, "Nouvelle partie", "push button")
    size = find(window, "Taille", "spin button")
    strength = find(window, "Force de l'ordinateur", "slider")
    computer1 = find(window, "Joueur 1, ordinateur", "check box")
    computer2 = find(window, "Joueur 2, ordinateur", "check box")
    board = find(window, "Plateau", "table")
    label1 = find(window, "Joueur 1, rouge", "label")
    find(window, "Joueur 2, bleu", "label")
    find(window, "Rouge, couleur du joueur 1", "image")
    find(window, "Bleu, couleur du joueur 2", "image")
    find(window, "Joueurs", "panel")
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
    started = "Nouvelle partie, taille 5. Au tour du joueur 1, rouge."
    wait_for(f'"{started}"', lambda: started in news(since))

    # The board takes the focus, its cursor's cell after it, and the arrows move the cursor:
    # each move is heard once, as the focus going to the cell of the crossing reached.
    since = len(heard)
    board.grab_focus()
    wait_for("the cursor's cell to take the focus",
             lambda: cells_focused(since) == ["ligne 6, colonne 6, libre"])
    # One point at a time, crossings and the dots between them; Up then Down comes back.
    walk_keys = [("Right", "ligne 6, colonne 7, point bleu"), ("Up", "ligne 5, colonne 7, libre"),
                 ("Left", "ligne 5, colonne 6, point rouge"), ("Down", "ligne 6, colonne 6, libre"),
                 ("Up", "ligne 5, colonne 6, point rouge"), ("Left", "ligne 5, colonne 5, libre")]
    for key, where in walk_keys:
        since = len(heard)
        subprocess.run(["xdotool", "key", key], check=True, timeout=DEADLINE)
        wait_for(f'"{where}" after {key}', lambda: where in cells_focused(since))
    # The focus leaving the board comes after every event of the keys before it.
    last_key = since
    since = len(heard)
    button.grab_focus()
    wait_for("the focus on the button", lambda: took_focus(button, since))
    if cells_focused(last_key) != ["ligne 5, colonne 5, libre"]:
        fail(f"one key focused the cells {cells_focused(last_key)}")

    # Space places player 1's link on (4, 4): the computer's answer for player 2 is told, and the
    # move pressed on is not read back.
    since = len(heard)
    board.grab_focus()
    wait_for("the cursor's cell to take the focus again",
             lambda: cells_focused(since) == ["ligne 5, colonne 5, libre"])
    answer = key_and_news("space", "the computer's answer to be told",
                          r"Bleu en (ligne \d+, colonne \d+)\.")
    print(f'screen_reader: heard "{answer.group(0)}"')
    blue = answer.group(1)
    # An arrow at the edge is told, and moves no focus. Keys this soon after the answer cut it
    # short for a screen reader: the cells they come to, then the edge, say it first.
    since = len(heard)
    for _ in range(5):
        subprocess.run(["xdotool", "key", "Left"], check=True, timeout=DEADLINE)
    cut = re.escape(answer.group(0))
    wait_for('"Bord du plateau."',
             lambda: any(re.fullmatch(f"({cut} )?Bord du plateau\\.", n) for n in news(since)))
    if (not re.fullmatch(f"({cut} )?ligne 5, colonne 1, bord bleu", "".join(cells_focused(since)[-1:]))
            or len(cells_focused(since)) != 4):
        fail(f"five Left from (4, 4) focused the cells {cells_focused(since)}")
    if label1.get_description() != "à jouer":
        fail(f'after the answer the label of player 1 says "{label1.get_description()}"')

    # Ctrl+Z takes both moves back and says which, the newest first, and that the game is at its
    # start; H says where the hint is and whether it wins; Ctrl+Shift+Z plays both again, told as the moves were.
    key_and_news("ctrl+z", "both moves taken back to be told",
                 re.escape(f"Coups annulés, joueur 2, bleu, en {blue}, puis joueur 1, rouge, "
                           "en ligne 5, colonne 5. Début de partie."))
    hint = key_and_news("h", "the hint to be told",
                        r"Indice, (coup gagnant|aucun coup ne gagne)(, ligne \d+, colonne \d+)?\.")
    print(f'screen_reader: heard "{hint.group(0)}"')
    key_and_news("ctrl+shift+z", "both moves played again to be told",
                 re.escape(f"Rouge en ligne 5, colonne 5. Bleu en {blue}."))
    print("screen_reader: passed")


main()
