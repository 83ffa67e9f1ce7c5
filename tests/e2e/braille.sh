#!/usr/bin/env bash
# A short game played with the keys while Orca shows it on a braille display: brltty with its
# terminal driver writing to a pseudo-terminal that the test reads, BrlAPI on a host of this
# test's own, Orca writing to it, in the session of orca_session.sh. The game and what the
# display must show after each key are in braille_game.py.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

name=braille
tools=(brltty)
source "$here/orca_session.sh"
/usr/bin/python3 -c 'import brlapi' 2> /dev/null || { echo "$name: python3-brlapi is missing"; exit 77; }

# Orca's settings: braille on, with the display's own 40 cells; no sounds.
orca_settings true

run_in_session braille_game.py "$program"
