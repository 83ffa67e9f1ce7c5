"""A short game played with the keys while Orca listens, and what Orca said after each key, read
from the stand-in synthesizer's log. Orca speaks one key's news before the next key is pressed:
after each key the script waits for the words it expects, then for Orca to fall quiet (nothing
being said and neither Orca's debug log nor the synthesizer's log growing for a moment).

Run inside a private D-Bus session on an X server with a window manager (orca.sh)."""
import os
import re
import subprocess
import sys
import time

import orca_start

TITLE = "Le jeu des trivonnes"
ONE_WAIT = 30.0  # seconds for any one wait; the test's own timeout is the backstop
WHOLE_GAME = 240.0  # seconds for a game between computers at size 3, told move by move
DEADLINE = ONE_WAIT
QUIET = 1.5  # seconds without a word or a line of Orca's log that count as "Orca is done"
work = os.environ["work"]
SPEECH_LOG = os.environ["SPEECH_LOG"]
DEBUG_LOG = os.path.join(work, "orca-debug.log")

# Orca's entry point, as its launcher runs it but without the test for another Orca of the same
# user anywhere on the machine, with a debug log written line by line.
ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_main.py")

# A crossing as said: its row and column, at size 3 and at any size.
AT = r"ligne \d, colonne \d"
ANY_AT = r"ligne \d+, colonne \d+"
# The computer's answer to a move, said alone: the person's own move is not read back.
# Orca hands a news over sentence by sentence, each after the first with a space before it.
ANSWER = f"^\\s*Bleu en {ANY_AT}\\.?$"
# The win, said as the winning move's news ends.
WIN = r"^\s*Le joueur [12], (rouge|bleu), a gagné\.?$"
# A key pressed this many seconds after Space, while the answer may still be being said: the
# answer is said first all the same, by the cell the cursor comes to.
PROBE = "probe"
# From Space to the end of the answer at size 6, in seconds, at most.
ANSWER_TIME = 3.0
# From the end of the win to the winner message, in seconds, at most.
WIN_DELAY = 1.0
# To the size control from the board, and back.
TO_SIZE = [
    ("shift+Tab", ["Joueur 2, ordinateur"]),
    ("shift+Tab", ["Joueur 1, ordinateur"]),
    ("shift+Tab", ["Force de l'ordinateur"]),
    ("shift+Tab", ["Taille"]),
]
TO_BOARD = [
    ("Tab", ["Force de l'ordinateur"]),
    ("Tab", ["Joueur 1, ordinateur"]),
    ("Tab", ["Joueur 2, ordinateur"]),
    ("Tab", ["Plateau"]),
]
# A row's mark: nothing is heard after its key but its patterns and the key's own echo.
ONLY = "only"
ECHO = re.compile(r"^\s*(tabulation|maj gauche|espace|entrée)\s*$")
# The keys of the game, in order, each with the patterns that must be heard before the next key.
# The window opens with the focus on "Nouvelle partie"; the tab order is the button, the size,
# the strength, both boxes, the board.
GAME = [
    ("Tab", ["Taille", "10"]),
    ("ctrl+a 3", ["3"]),
    ("Tab", ["Force de l'ordinateur"]),
    # Orca's flat review reads the strength as its value, not as a share of the range.
    ("KP_Up", [r"^2500$"], ONLY),
    ("Tab", ["Joueur 1, ordinateur", "non cochée"]),
    ("space", [r"(?<!non )cochée"]),
    ("space", ["non cochée"]),
    ("Tab", ["Joueur 2, ordinateur", r"(?<!non )cochée"]),
    ("Tab", ["Plateau", "Aucune partie en cours"]),
    ("space", ["Aucune partie en cours"]),
    # From the board to the button: the strip once, and the button.
    ("Tab", [r"^Réglages tableau de bord\.?$", r"^Nouvelle partie bouton\.?$"], ONLY),
    # Orca's title command: the main window is a frame.
    ("KP_Insert+KP_Enter", [f"^{TITLE}$"], ONLY),
    ("space", ["Nouvelle partie, taille 3", "Au tour du joueur 1, rouge"]),
    ("ctrl+z", ["Rien à annuler"]),
    # Each cursor move says the point's row and column, counted from 1 at the top left, and
    # an Up or Down that changes the row says that point alone, not the whole row: Up from the
    # centre reaches the red dot above it, in the same column.
    ("shift+Tab", [r"^ligne 4, colonne 4, libre\.?$"]),
    ("Up", [r"^ligne 3, colonne 4, point rouge\.?$"], ONLY),
    ("Down", [r"^ligne 4, colonne 4, libre\.?$"], ONLY),
    # The answer alone, and no word "notification" before it (in no news).
    ("space", [ANSWER], ONLY),
    ("space", ["Déjà pris"]),
    # The letters that tell the game again: the last moves, the turn, the cursor's row and column.
    ("d", [f"Derniers coups, joueur 2, bleu, en {AT}, puis joueur 1, rouge, en ligne 4, "
           "colonne 4"]),
    ("t", ["Au tour du joueur 1, rouge, 2 coups joués, taille 3", r"Rouge à \d croisements? de"]),
    # L and C say the links placed on the line, by colour, not its empty places or its edges.
    ("l", [r"Ligne 4, rouge en 4(, bleu en \d)?\.?$"]),
    ("c", [r"Colonne 4, rouge en 4(, bleu en \d)?\.?$"]),
    ("Right", [r"^ligne 4, colonne 5, point bleu\.?$"], ONLY),
    ("Right", [r"^ligne 4, colonne 6, (libre|bleu gauche-droite)\.?$"], ONLY),
    ("Right", [r"^ligne 4, colonne 7, point bleu\.?$"], ONLY),
    ("Right", ["Bord du plateau"]),
    # J sends the cursor to the last link, the computer's answer: its cell is said.
    ("j", [f"^{AT}, bleu (haut-bas|gauche-droite)\\.?$"]),
    ("j", [f"Déjà sur le dernier coup, {AT}\\.?$"]),
    # Both moves taken back, which reaches the start of the game, then played again.
    ("ctrl+z", [f"Coups annulés, joueur 2, bleu, en {AT}, puis joueur 1, rouge, en ligne 4, "
                "colonne 4", "Début de partie"]),
    ("ctrl+shift+z", ["Rouge en ligne 4, colonne 4", f"Bleu en {AT}"]),
    # The hint puts the cursor on a free crossing; the focus moving there says it, and the news
    # that it is the hint.
    ("h", ["Indice"]),
    # Space plays it and Right comes at once, cutting the news short: what the board says next
    # begins with the answer. D asks for it again.
    ("space Right", [ANSWER, f"^\\s*{AT}, [a-z -]+\\.?$|Bord du plateau"]),
    ("d", [f"Derniers coups, joueur 2, bleu, en {AT}, puis joueur 1, rouge, en {AT}"]),
    ("ctrl+shift+z", ["Rien à rejouer"]),
    # At size 6: the answer said within ANSWER_TIME of Space, and still heard when a key comes
    # 0.3, 0.8 or 2.0 s after Space.
    *TO_SIZE,
    ("ctrl+a 6", ["6"]),
    *TO_BOARD,
    ("ctrl+n", ["Nouvelle partie, taille 6"]),
    ("space", [ANSWER], ONLY, ANSWER_TIME),
    *[row for delay in (0.3, 0.8, 2.0)
      for row in [("ctrl+n", ["Nouvelle partie, taille 6"]),
                  ("space", [ANSWER, f"^\\s*{ANY_AT}, [a-z -]+\\.?$"],
                   (PROBE, delay, "Right"))]],
    # Back to size 3, and a game in which D, T, L and C are pressed before the win.
    *TO_SIZE,
    ("ctrl+a 3", ["3"]),
    *TO_BOARD,
    ("ctrl+n", ["Nouvelle partie, taille 3"]),
    ("space", [ANSWER], ONLY),
    ("d", ["Derniers coups"]),
    ("t", ["Au tour du joueur 1, rouge"]),
    ("l", ["Ligne 4"]),
    ("c", ["Colonne 4"]),
]
# Then the computer finishes the game for player 1, and plays a whole game against itself: each
# move is heard as it is played, from the start to the win.
COMPUTERS = [
    # From the board into the strip and the players' panel: each group once, then the box.
    ("shift+Tab", [r"^Réglages tableau de bord\.?$", r"^Joueurs tableau de bord\.?$",
                   r"^Joueur 2, ordinateur case à cocher cochée\.?$"], ONLY),
    ("shift+Tab", ["Joueur 1, ordinateur"]),
    # The box's own "cochée" is overtaken by the news of the computer's move. The win is said
    # with the winning move, and the winner message follows it within WIN_DELAY.
    ("space", [f"Rouge en {AT}", WIN], WHOLE_GAME),
    ("Return", ["Joueur 1, ordinateur"]),
    ("shift+Tab", ["Force de l'ordinateur"]),
    ("shift+Tab", ["Taille"]),
    ("shift+Tab", ["Nouvelle partie"]),
]
# A whole-board review at size 10 after some moves: from the board (focus there), player 1 a
# person and player 2 the computer, a new game, then hints played, each answered by the computer,
# for the same position with any build.
AT10 = r"ligne \d+, colonne \d+"
REVIEW_GAME = [("ctrl+n", ["Nouvelle partie, taille 10"])] + [
    step for _ in range(6)
    for step in [("h", ["Indice"]), ("space", [f"Bleu en {AT10}"])]]
# From the end of the games between computers (both boxes ticked, size 3, focus on the board).
TO_REVIEW = [
    ("Tab", ["Nouvelle partie"]),
    ("Tab", ["Taille"]),
    # Orca echoes the digits typed one by one.
    ("ctrl+a 1 0", [r"^\s*0\s*$"]),
    ("Tab", ["Force de l'ordinateur"]),
    ("Tab", ["Joueur 1, ordinateur"]),
    ("space", ["non cochée"]),
    ("Tab", ["Joueur 2, ordinateur"]),
    ("Tab", ["Plateau"]),
]
# At most a quarter of the 427 words that a review row by row took with the lattice of old, whose
# rows held a crossing on every other column (Up to the top, then L and Down on each of the 21
# rows).
REVIEW_WORD_BUDGET = 427 // 4
MOVE = re.compile(f"^(Rouge|Bleu) en {AT}\\.")
# Marks that a reader pronounces at Orca's default punctuation level, and the role that Orca
# would name before each news.
SPOKEN_MARKS = ["parenthèse", "deux points", "point-virgule", "point virgule", "tiret",
                "notification"]


def fail(what):
    print(f"orca: {what}")
    sys.exit(1)


def read_lines(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


class Speech:
    """The synthesizer's log: texts begun and texts said in full, in order."""

    def __init__(self):
        self.entries = []  # [begin time, end time or None, text]

    def update(self):
        lines = read_lines(SPEECH_LOG)
        self.entries = []
        for line in lines:
            kind, stamp, text = (line.split(" ", 2) + ["", ""])[:3]
            if kind == "begin":
                self.entries.append([float(stamp), None, text])
            elif kind == "end":
                for entry in reversed(self.entries):
                    if entry[2] == text and entry[1] is None:
                        entry[1] = float(stamp)
                        break
        return len(lines)

    def heard(self, since):
        """The texts said in full among those begun after the first `since`."""
        return [text for _, end, text in self.entries[since:] if end is not None]

    def speaking(self):
        """A text is being said: begun, neither ended nor cut by a later one."""
        return bool(self.entries) and self.entries[-1][1] is None


speech = Speech()


def sizes():
    return (os.path.getsize(DEBUG_LOG) if os.path.exists(DEBUG_LOG) else 0,
            os.path.getsize(SPEECH_LOG))


def wait_for(what, test, orca):
    end = time.monotonic() + DEADLINE
    while True:
        speech.update()
        result = test()
        if result:
            return result
        if orca.poll() is not None:
            fail(f"Orca ended while waiting for {what}")
        if time.monotonic() > end:
            fail(f"timed out waiting for {what}; the synthesizer got: "
                 + " | ".join(text for _, _, text in speech.entries[-12:]))
        time.sleep(0.02)


def wait_quiet(orca):
    """Returns once nothing is being said and neither log has grown for QUIET seconds."""
    last, since = None, time.monotonic()
    end = since + DEADLINE
    while True:
        speech.update()
        now = sizes()
        if now != last or speech.speaking():
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= QUIET:
            return
        if orca.poll() is not None:
            fail("Orca ended")
        if time.monotonic() > end:
            fail("Orca did not fall quiet")
        time.sleep(0.05)


def heard_all(patterns, since):
    texts = speech.heard(since)
    return all(any(re.search(p, t) for t in texts) for p in patterns) and texts


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=DEADLINE, stdout=subprocess.DEVNULL)


def press(key, patterns, orca, app, only=False, within=None, probe=None):
    """Presses the keys, waits for the patterns and for Orca to fall quiet; returns what was said
    in full and the seconds from the first word begun to the last word said. With `only`, any
    other text heard but the key's echo fails; with `within`, the first pattern must have been
    said in full that many seconds after the key at most; with `probe`, (PROBE, delay, other), the
    other key is pressed that many seconds after the first. A win among the patterns must be said
    just after the winning move, and the winner message must follow it within WIN_DELAY."""
    if app.poll() is not None:
        fail(f"the program ended before {key}")
    since = len(speech.entries)
    pressed = time.time()
    xdotool("key", *key.split())
    if probe:
        _, delay, other = probe
        time.sleep(max(0.0, pressed + delay - time.time()))
        late = time.time() - pressed
        xdotool("key", other)
        key = f"{key}, {other} {late:.2f} s after"
    wait_for(f"{patterns} after {key}", lambda: heard_all(patterns, since), orca)
    wait_quiet(orca)
    texts = speech.heard(since)
    spoken = speech.entries[since:]
    ends = [end for _, end, _ in spoken if end is not None]
    span = max(ends) - spoken[0][0] if ends else 0.0
    print(f"orca: {key}: " + " | ".join(texts) + f"  [{span:.1f} s]")
    for text in texts:
        for mark in SPOKEN_MARKS:
            if mark in text:
                fail(f'"{mark}" heard after {key}: {text}')
        if only and not ECHO.match(text) and not any(re.search(p, text) for p in patterns):
            fail(f'"{text}" heard after {key}, besides {patterns}')
    if within is not None:
        said = min(end for _, end, text in spoken if end is not None and re.search(patterns[0], text))
        print(f"orca: {key}: {patterns[0]} said in full {said - pressed:.2f} s after the key")
        if said - pressed > within:
            fail(f"{patterns[0]} was said in full {said - pressed:.2f} s after {key}, "
                 f"more than {within} s")
    if WIN in patterns:
        won = next(i for i, (_, end, text) in enumerate(spoken) if end and re.search(WIN, text))
        if won == 0 or not MOVE.search(spoken[won - 1][2].strip()):
            fail(f"the win was not said just after the winning move: {texts}")
        if won + 1 >= len(spoken):
            fail(f"nothing was said after the win: {texts}")
        delay = spoken[won + 1][0] - spoken[won][1]
        print(f"orca: {key}: the winner message {delay:.2f} s after the win was said")
        if delay > WIN_DELAY:
            fail(f"the winner message came {delay:.2f} s after the win was said, "
                 f"more than {WIN_DELAY} s")
    return texts, span


def press_row(row, orca, app):
    key, patterns, *marks = row
    press(key, patterns, orca, app, ONLY in marks,
          next((m for m in marks if isinstance(m, float)), None),
          next((m for m in marks if isinstance(m, tuple)), None))


def play_to_the_end(orca, app):
    """Goes on with the game to its end: Space on each crossing in turn, row after row both ways
    and from the top again, until a winner is told; then the winner message's OK and Orca's
    "where am I"."""
    along = "Right"
    key = "space"
    while True:
        texts, _ = press(key, [r"."], orca, app)
        said = " ".join(texts)
        if "a gagné" in said:
            break
        edge = "Bord du plateau" in said
        if key == "space":
            key = "space" if "en " in said and "pris" not in said else along
        elif key in ("Right", "Left"):
            key = "Down" if edge else "space"
        elif key == "Down":
            along = "Left" if along == "Right" else "Right"
            key = "Up" if edge else "space"
        elif key == "Up":
            key = "space" if edge else "Up"
    press("Return", [r"."], orca, app)
    press("KP_Enter", [r"."], orca, app)


def computers_game(orca, app):
    """The game between computers is heard move by move: as many moves as the game had, the
    players in turn, and Orca never drops events for a flood of them."""
    global DEADLINE
    for key, patterns, *marks in COMPUTERS:
        DEADLINE = next((m for m in marks if m != ONLY), ONE_WAIT)
        press(key, patterns, orca, app, ONLY in marks)
    # The moves are paced by their news: the whole game takes longer than any one wait.
    DEADLINE = WHOLE_GAME
    texts, span = press("space", ["Nouvelle partie, taille 3", WIN], orca, app)
    DEADLINE = ONE_WAIT
    # Orca hands sentences over one at a time: a move is a sentence of its own.
    movers = [m.group(1) for m in (MOVE.search(t.strip()) for t in texts) if m]
    press("Return", ["Nouvelle partie"], orca, app)
    press("shift+Tab", ["Plateau"], orca, app)
    said, _ = press("t", [r"a gagné, \d+ coups joués"], orca, app)
    moves = int(re.search(r"a gagné, (\d+) coups joués", " ".join(said)).group(1))
    if len(movers) != moves or any(a == b for a, b in zip(movers, movers[1:])):
        fail(f"the game between computers had {moves} moves and was heard as {movers}")
    with open(DEBUG_LOG, encoding="utf-8", errors="replace") as log:
        if any("Pruning event queue due to flood" in line for line in log):
            fail("Orca pruned events for a flood")
    print(f"orca: the game between computers heard move by move: {moves} moves in {span:.1f} s")


def words(texts):
    return sum(len(text.split()) for text in texts if not ECHO.match(text))


def review_by_rows(orca, app):
    """Up to the top, then L and Down on each row to the bottom: the words heard and the seconds
    they took."""
    heard, seconds = [], 0.0
    while True:
        texts, span = press("Up", [r"."], orca, app)
        heard += texts
        seconds += span
        if any("Bord du plateau" in t for t in texts):
            break
    while True:
        texts, span = press("l", [r"Ligne \d+"], orca, app)
        heard += texts
        seconds += span
        texts, span = press("Down", [r"."], orca, app)
        if any("Bord du plateau" in t for t in texts):
            break
        heard += texts
        seconds += span
    return words(heard), seconds


def review(orca, app, before, by_rows=False):
    """The whole board reviewed at size 10 by P, within the word budget (with `by_rows`, row by
    row instead, for the figures of any build); then Down three times in a straight line."""
    for key, patterns, *marks in before + REVIEW_GAME:
        press(key, patterns, orca, app, ONLY in marks)
    if by_rows:
        said, seconds = review_by_rows(orca, app)
        print(f"orca: review row by row at size 10: {said} words in {seconds:.1f} s")
        return
    texts, span = press("p", [r"\d+ liens\."], orca, app)
    said = words(texts)
    print(f"orca: review by P at size 10: {said} words in {span:.1f} s")
    if said > REVIEW_WORD_BUDGET:
        fail(f"the whole board took {said} words, above {REVIEW_WORD_BUDGET}")
    # Up three, then Down three times, the column kept.
    for _ in range(3):
        press("Up", [f"^{AT10}, "], orca, app, True)
    cells = []
    for _ in range(3):
        texts, _ = press("Down", [f"^{AT10}, "], orca, app, True)
        cells += [re.match(r"ligne (\d+), colonne (\d+)", t).groups() for t in texts
                  if re.match(AT10, t)]
    rows = [int(r) for r, _ in cells]
    if len({c for _, c in cells}) != 1 or rows != list(range(rows[0], rows[0] + 3)):
        fail(f"Down three times went through {cells}")
    print(f"orca: Down three times in column {cells[0][1]}, rows {rows}")


# A whole game at size 6 by keys only, for the figures of any build: from the window as it opens
# (the focus on "Nouvelle partie") to the size, then to the board and a new game, player 1 a
# person and player 2 the computer.
AT6_SETUP = [("Tab", ["Taille"]), ("ctrl+a 6", ["6"]), ("Tab", ["Force de l'ordinateur"]),
             ("Tab", ["Joueur 1, ordinateur"]), ("Tab", ["Joueur 2, ordinateur"]),
             ("Tab", ["Plateau"])]
# The keys' echo: Orca names Ctrl as it is pressed, and a letter that the board leaves unsaid.
AT6_ECHO = re.compile(f"{ECHO.pattern}|^\\s*(contrôle gauche|h)\\s*$")
# Seconds to wait for the win once H finds no game going on.
AT6_WIN_WAIT = 180.0
# The computer's answer as either build says it.
BLUE_MOVE = re.compile(r"\bbleu,? en ligne \d+, colonne \d+", re.IGNORECASE)


def game_at_6(orca, app):
    """H then Space until the win is heard, each key once Orca is done; then Return on the winner
    message. Prints the game's length from Ctrl+N to the win heard, its moves and the words and
    characters heard in that time, the keys' echo excluded."""
    global DEADLINE, SPOKEN_MARKS
    # Measured, not judged: a build of old says "notification" before each news.
    SPOKEN_MARKS = []
    for key, patterns in AT6_SETUP:
        press(key, patterns, orca, app)
    since = len(speech.entries)
    started = time.time()
    press("ctrl+n", ["Nouvelle partie, taille 6"], orca, app)
    own = answers = late_keys = 0

    def won():
        return any("a gagné" in t for t in speech.heard(since))

    while not won():
        texts, _ = press("h", [r"."], orca, app)
        if won():
            break
        if not any("Indice" in t for t in texts):
            # No hint: the game is over and its winner not yet told. No further key, only the
            # wait.
            late_keys += 1
            DEADLINE = AT6_WIN_WAIT
            wait_for("the win", won, orca)
            DEADLINE = ONE_WAIT
            break
        texts, _ = press("space", [r"."], orca, app)
        own += 1
        answers += any(BLUE_MOVE.search(t) for t in texts)
    told = next(i for i, (_, end, text) in enumerate(speech.entries[since:], since)
                if end is not None and "a gagné" in text)
    seconds = speech.entries[told][1] - started
    said = [text.strip() for _, end, text in speech.entries[since:told + 1]
            if end is not None and not AT6_ECHO.match(text)]
    press("Return", [r"."], orca, app)
    print(f"orca: game at size 6: {seconds:.1f} s, {own + answers} moves ({own} by keys), "
          f"{words(said)} words, {sum(map(len, said))} characters, "
          f"{late_keys} key(s) pressed after the winning move before the win was told")
    print("orca: game at size 6, the first utterances: " + " | ".join(said[:10]))


def main():
    program = sys.argv[1]
    whole_game = len(sys.argv) > 2 and sys.argv[2] == "--whole-game"
    review_only = len(sys.argv) > 2 and sys.argv[2] == "--review-only"
    at_6 = len(sys.argv) > 2 and sys.argv[2] == "--game-at-6"
    orca = subprocess.Popen(["/usr/bin/python3", "-B", ORCA, os.path.join(work, "orca"), DEBUG_LOG],
                            stdout=open(os.path.join(work, "orca.log"), "w"),
                            stderr=subprocess.STDOUT)
    app = None
    try:
        # Orca listens for events before it greets.
        wait_for("Orca's greeting", lambda: heard_all(["Lecteur d.écran activé"], 0), orca)
        wait_quiet(orca)
        since = len(speech.entries)
        app = orca_start.start([program], work, DEBUG_LOG,
                               lambda: heard_all([TITLE, "Nouvelle partie"], since),
                               lambda what, test, _: wait_for(what, test, orca),
                               lambda text: print(f"orca: {text}"))
        wait_for("the window and its button to be heard",
                 lambda: heard_all([TITLE, "Nouvelle partie"], since), orca)
        wait_quiet(orca)
        print("orca: at start-up: " + " | ".join(speech.heard(since)))
        # The title, the strip and the button, each once.
        startup = [f"^{TITLE} cadre\\.?$", r"^Réglages tableau de bord\.?$",
                   r"^Nouvelle partie bouton\.?$"]
        heard = speech.heard(since)
        if len(heard) != len(startup) or not all(map(re.search, startup, heard)):
            fail("at start-up Orca said: " + " | ".join(speech.heard(since)))
        if review_only:
            review(orca, app, [("shift+Tab", ["Plateau"])], by_rows=True)
            print("orca: passed")
            return
        if at_6:
            game_at_6(orca, app)
            print("orca: passed")
            return
        for row in GAME:
            press_row(row, orca, app)
        computers_game(orca, app)
        review(orca, app, TO_REVIEW)
        if whole_game:
            play_to_the_end(orca, app)
        print("orca: passed")
    finally:
        if app is not None:
            app.terminate()
            app.wait(timeout=10)
        orca.terminate()
        try:
            orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            orca.kill()


main()
