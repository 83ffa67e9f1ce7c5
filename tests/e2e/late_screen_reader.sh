#!/usr/bin/env bash
# The game heard by Orca when the screen reader, or the accessibility bus, comes after the
# window was activated; what must be heard is in late_screen_reader.py, run in the session of
# orca_session.sh.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

name=late_screen_reader
tools=()
source "$here/orca_session.sh"

# Orca's settings: its defaults but for braille and sounds, which do not change what is spoken.
orca_settings false

run_in_session late_screen_reader.py "$program"
