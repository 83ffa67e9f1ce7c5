"""A short game played with the keys while Orca shows it on a braille display, and what the display
showed after each key, read from the pseudo-terminal that brltty's terminal driver draws the
display on. After each key the script waits for the lines it expects to be drawn; after a move's
news, for the line the display goes back to once the news has gone; at the win it also checks
that speech says the winner message once.

Run inside a private D-Bus session on an X server with a window manager (braille.sh)."""
import codecs
import os
import pty
import re
import subprocess
import sys
import threading
import time

import brlapi

import orca_start

ONE_WAIT = 30.0  # seconds for any one wait; the test's own timeout is the backstop
CELLS = 40
# brltty's BrlAPI hosts tried: the X display's number, then that number plus 100, 200, ...
HOST_TRIES = 4
HOST_STEP = 100
HOST_WAIT = 10.0  # seconds for a text written through a host to be drawn
QUIET = 1.5  # seconds without a word or a line of Orca's log that count as speech being done
HERE = os.path.dirname(os.path.abspath(__file__))
work = os.environ["work"]
SPEECH_LOG = os.environ["SPEECH_LOG"]
DEBUG_LOG = os.path.join(work, "orca-debug.log")
WINNER = "Le joueur 1 a gagné !"
WIN_NEWS = "Le joueur 1, rouge, a gagné\\."

# The keys, each with the patterns that lines drawn on the display must match, in any order,
# before the next key; for some, also the pattern that the first line drawn after the news must
# match: the display shows a news for a few seconds, then the crossing under the cursor as it
# stands now. The window opens with the focus on "Nouvelle partie"; the tab order is
# the button, the size, the strength, both boxes, the board. The game is between two persons at
# size 3, red winning down the middle column: rows and columns counted from 1 at the top left,
# the cursor starting at the centre, the arrows going one point, dot or crossing, at a time.
GAME = [
    ("Tab", [r"Taille 10 \$l"]),
    ("ctrl+a 3", [r"Taille 3 \$l"]),
    ("Tab", ["^Force de l'ordinateur 2500 glissière"]),
    ("Tab", [r"^< > Joueur 1, ordinateur case à cocher"]),
    ("Tab", [r"^<x> Joueur 2, ordinateur case à cocher"]),
    ("space", [r"^< > Joueur 2, ordinateur case à cocher"]),
    ("Tab", ["^Plateau tableau"]),
    # A cursor move shows the point, whole: its name alone, with no role's name after it that
    # would push it past the 40 cells; an announcement shows its news, as far as it fits. A
    # move's news fits whole: the patterns that end in "$" match a news drawn to its end.
    ("ctrl+n", ["^ligne 4, colonne 4, libre$", "^Nouvelle partie, taille 3. Au tour du jo"]),
    ("space", [r"^Rouge en ligne 4, colonne 4\.$"],
     "^ligne 4, colonne 4, rouge haut-bas$"),
    ("Up", ["^ligne 3, colonne 4, point rouge$"]),
    ("Right", ["^ligne 3, colonne 5, libre$"]),
    ("space", [r"^Bleu en ligne 3, colonne 5\.$"]),
    ("Up", ["^ligne 2, colonne 5, point bleu$"]),
    ("Left", ["^ligne 2, colonne 4, libre$"]),
    # Red one crossing from winning is told after the move, beyond the 40 cells.
    ("space", [r"^Rouge en ligne 2, colonne 4\. Rouge à 1 c"],
     "^ligne 2, colonne 4, rouge haut-bas$"),
    # Taken back and played again, with the cursor on the crossing.
    ("ctrl+z", ["^Coup annulé, joueur 1, rouge, en ligne 2"],
     "^ligne 2, colonne 4, libre$"),
    ("ctrl+shift+z", [r"^Rouge en ligne 2, colonne 4\. Rouge à 1 c"],
     "^ligne 2, colonne 4, rouge haut-bas$"),
    # Down goes straight down the column, dots and crossings in turn.
    ("Down", ["^ligne 3, colonne 4, point rouge$"]),
    ("Down", ["^ligne 4, colonne 4, rouge haut-bas$"]),
    ("Down", ["^ligne 5, colonne 4, point rouge$"]),
    ("Right", ["^ligne 5, colonne 5, libre$"]),
    ("space", [r"^Bleu en ligne 5, colonne 5\.$"]),
    # J goes to the last link; G with a row and a column to the point typed.
    ("j", ["^ligne 5, colonne 5, bleu haut-bas$"]),
    ("g 6 4", ["^ligne 6, colonne 4, libre$"]),
    # The winning move, said as the win, then the winner message with the focus on its button.
    ("space", [f"^{WIN_NEWS}$", f"^{WINNER} OK bouton"]),
    ("Return", ["^ligne 6, colonne 4, rouge haut-bas$"]),
]


def fail(what):
    print(f"braille: {what}")
    sys.exit(1)


class Display:
    """The braille display as brltty's terminal driver draws it: at each change the cells' text on
    the terminal's first row, their dots on the second. Keeps the text of every first row drawn,
    in order, and everything the terminal got in braille.raw."""

    # The driver's output is text, carriage returns and line feeds, and VT100 sequences, of which
    # only those that move the cursor or clear the row matter here.
    ESCAPE = re.compile(r"\x1b(?:\[([0-9;?]*)([A-Za-z])|[()][0-9A-Za-z]|[^\[()])")
    ESCAPE_BEGUN = re.compile(r"\x1b(?:\[[0-9;?]*|[()])?")

    def __init__(self):
        self.master, self._slave = pty.openpty()
        self.device = os.ttyname(self._slave)
        self.lines = []
        self._lock = threading.Lock()
        self._raw = open(os.path.join(work, "braille.raw"), "wb", buffering=0)
        self._decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self._pending = ""
        self._row = [" "] * CELLS
        self._at = (0, 0)  # row, column
        self._drawn = False  # the first row was drawn on since it was last kept
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                data = os.read(self.master, 4096)
            except OSError:
                return
            if not data:
                return
            self._raw.write(data)
            self._take(self._pending + self._decoder.decode(data))

    def _take(self, text):
        at = 0
        while at < len(text):
            row, column = self._at
            if text[at] == "\x1b":
                match = self.ESCAPE.match(text, at)
                if not match:
                    if self.ESCAPE_BEGUN.fullmatch(text, at):
                        break  # cut short: the rest comes with the next read
                    at += 1
                    continue
                at = match.end()
                params, final = match.groups()
                numbers = [int(n) if n.isdigit() else 1 for n in (params or "").split(";") if n]
                count = numbers[0] if numbers else 1
                if final == "H":
                    row, column = ((numbers + [1, 1])[0] - 1, (numbers + [1, 1])[1] - 1)
                elif final in ("J", "K") and row == 0:
                    self._row[column:] = [" "] * max(0, CELLS - column)
                    self._drawn = True
                elif final == "A":
                    row = max(0, row - count)
                elif final == "B":
                    row += count
                elif final == "C":
                    column += count
                elif final == "D":
                    column = max(0, column - count)
            else:
                char = text[at]
                at += 1
                if char == "\r":
                    column = 0
                elif char == "\n":
                    row += 1
                elif char >= " ":
                    if row == 0 and column < CELLS:
                        self._row[column] = char
                        self._drawn = True
                    column += 1
            # The driver draws the text row first, then goes down to the dots.
            if self._at[0] == 0 and row != 0 and self._drawn:
                with self._lock:
                    self.lines.append("".join(self._row).rstrip())
                self._drawn = False
            self._at = (row, column)
        self._pending = text[at:]

    def shown(self, since=0):
        with self._lock:
            return self.lines[since:]


display = Display()


def wait_for(what, test, *processes, deadline=ONE_WAIT):
    end = time.monotonic() + deadline
    while True:
        result = test()
        if result:
            return result
        for name, process in processes:
            if process.poll() is not None:
                fail(f"{name} ended while waiting for {what}")
        if time.monotonic() > end:
            fail(f"timed out waiting for {what}; the display showed: "
                 + " | ".join(display.shown()[-12:]))
        time.sleep(0.02)


def shows_all(patterns, since):
    lines = display.shown(since)
    return all(any(re.search(p, line) for line in lines) for p in patterns) and lines


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=ONE_WAIT, stdout=subprocess.DEVNULL)


def speech_entries():
    """The texts the synthesizer began, each with whether it was said in full."""
    entries = []
    with open(SPEECH_LOG, encoding="utf-8", errors="replace") as log:
        for line in log.read().splitlines():
            kind, _, text = (line.split(" ", 2) + ["", ""])[:3]
            if kind == "begin":
                entries.append([text, False])
            elif kind == "end":
                for entry in reversed(entries):
                    if entry[0] == text and not entry[1]:
                        entry[1] = True
                        break
    return entries


def start_brltty():
    """brltty on the terminal, its BrlAPI on a host numbered like this test's X display, which no
    other run of it has at the same time. Returns the process and the host once a text written
    through that host has been drawn on this terminal. A brltty of a run that has just ended on
    the same display may still hold that host, and the text then goes to it: this brltty is then
    started again on another host, a few times at most, as the log says."""
    number = int(os.environ["DISPLAY"].lstrip(":").split(".")[0])
    folder = os.path.join(work, "brltty")
    os.makedirs(folder, exist_ok=True)
    settings = os.path.join(folder, "brltty.conf")
    open(settings, "w").close()
    probe = f"essai {os.getpid()}"
    for attempt in range(HOST_TRIES):
        host = f":{number + HOST_STEP * attempt}"
        brltty = subprocess.Popen(
            ["brltty", "-n", "-e", "-f", settings, "-b", "tt", "-d", "serial:" + display.device,
             "-B", f"term=vt100,lines=1,columns={CELLS}", "-t", "fr", "-x", "no", "-s", "no",
             "-A", f"auth=none,host={host}", "-P", os.path.join(folder, "brltty.pid"),
             "-W", folder, "-U", folder],
            stdout=open(os.path.join(work, f"brltty-{attempt}.log"), "w"),
            stderr=subprocess.STDOUT)
        if probe_drawn(host, probe, brltty):
            if attempt > 0:
                print(f"braille: brltty's BrlAPI at {host}, the hosts before it being taken")
            return brltty, host
        brltty.terminate()
        brltty.wait(timeout=10)
    fail(f"no text written through brltty's BrlAPI was drawn on this test's display, on "
         f"{HOST_TRIES} hosts; the display showed: " + " | ".join(display.shown()[-12:]))


def probe_drawn(host, probe, brltty):
    """Whether the probe, written through the host, is drawn on this test's display before the
    deadline, connecting again while it is not."""
    end = time.monotonic() + HOST_WAIT
    while time.monotonic() < end:
        if brltty.poll() is not None:
            fail("brltty ended while starting")
        try:
            connection = brlapi.Connection(host.encode(), b"none")
        except brlapi.ConnectionError:
            time.sleep(0.05)
            continue
        try:
            connection.enterTtyModeWithPath([])
            connection.writeText(probe)
            drawn = time.monotonic() + 2.0
            while time.monotonic() < min(drawn, end):
                if shows_all([probe], 0):
                    return True
                time.sleep(0.02)
        finally:
            connection.closeConnection()
    return False


def speech_quiet(since):
    """Whether speech has said in full every text begun and neither the synthesizer's log nor
    Orca's debug log has grown for QUIET seconds (`since`: their sizes and when they were first
    seen so). Orca writes its debug log for every event it handles and nothing while idle."""
    sizes = [os.path.getsize(path) if os.path.exists(path) else 0
             for path in (SPEECH_LOG, DEBUG_LOG)]
    if sizes != since[0]:
        since[:] = [sizes, time.monotonic()]
        return False
    entries = speech_entries()
    return (not entries or entries[-1][1]) and time.monotonic() - since[1] >= QUIET


def press(key, patterns, then, *processes):
    """Once speech has fallen quiet, presses the keys and waits for the display to show the
    patterns; with `then`, also for the first line drawn after those, which must match it and
    which speech must not have said. A key that cut the speech short would have the news that
    it cut said, and shown, first."""
    quiet = [None, time.monotonic()]
    wait_for(f"speech to fall quiet before {key}", lambda: speech_quiet(quiet), *processes)
    since = len(display.shown())
    since_speech = len(speech_entries())
    xdotool("key", *key.split())
    lines = wait_for(f"{patterns} after {key}", lambda: shows_all(patterns, since), *processes)
    if then:
        news = max(i for i, line in enumerate(lines) if any(re.search(p, line) for p in patterns))
        after = since + news + 1
        lines = wait_for(f"a line after the news of {key}", lambda: shows_all([""], after),
                         *processes)
        if not re.search(then, lines[0]):
            fail(f'after the news of {key} the display went back to "{lines[0]}", '
                 f"which does not match {then!r}")
        said = [text for text, _ in speech_entries()[since_speech:] if re.search(then, text)]
        if said:
            fail(f"after the news of {key} speech said the crossing again: {said}")
        lines = display.shown(since)
    print(f"braille: {key}: " + " | ".join(lines))


def winner_said_once(since_speech, *processes):
    """Speech says the winner message once: with the button, the reader's last words there."""
    wait_for("the winner message's button to be said",
             lambda: any(done and "OK bouton" in text
                         for text, done in speech_entries()[since_speech:]), *processes)
    said = [text for text, _ in speech_entries()[since_speech:]
            if "a gagné" in text and not re.search(WIN_NEWS, text)]
    if len(said) != 1:
        fail(f"the winner message was said {len(said)} times: {said}")
    print("braille: speech at the win: "
          + " | ".join(text for text, _ in speech_entries()[since_speech:]))


def main():
    program = sys.argv[1]
    start = time.monotonic()
    brltty, host = start_brltty()
    orca = subprocess.Popen(
        ["/usr/bin/python3", "-B", os.path.join(HERE, "orca_main.py"),
         os.path.join(work, "orca"), DEBUG_LOG],
        env=dict(os.environ, BRLAPI_HOST=host, BRLAPI_AUTH="none"),
        stdout=open(os.path.join(work, "orca.log"), "w"), stderr=subprocess.STDOUT)
    app = None
    try:
        running = [("brltty", brltty), ("Orca", orca)]
        # Orca listens for events before it greets, on the display too.
        wait_for("Orca's greeting on the display", lambda: shows_all(["^Lecteur d.écran activé"], 0),
                 *running)
        since = len(display.shown())
        app = orca_start.start(
            [program], work, DEBUG_LOG, lambda: shows_all(["^Nouvelle partie bouton"], since),
            lambda what, test, started: wait_for(what, test, *running, ("the program", started)),
            lambda text: print(f"braille: {text}"))
        running.append(("the program", app))
        wait_for("the window's button on the display",
                 lambda: shows_all(["^Nouvelle partie bouton"], since), *running)
        print("braille: at start-up: " + " | ".join(display.shown(since)))
        for key, patterns, *then in GAME:
            since_speech = len(speech_entries())
            press(key, patterns, then[0] if then else None, *running)
            if any(WINNER in pattern for pattern in patterns):
                winner_said_once(since_speech, *running)
        print(f"braille: passed in {time.monotonic() - start:.1f} s")
    finally:
        for process in [app, orca, brltty]:
            if process is None:
                continue
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()


main()
