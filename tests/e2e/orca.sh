#!/usr/bin/env bash
# A short game played with the keys and heard through Orca itself: Orca speaking French through
# speech-dispatcher, whose output module is a stand-in synthesizer that logs each text it is
# given and takes as long as a real voice to say it, on a private Xvfb server with Openbox and a
# private D-Bus session. The game and what must be heard after each key are in orca_game.py;
# with --whole-game the game goes on to its end, to hear all of it.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

name=orca
tools=()
source "$here/orca_session.sh"

# Orca's settings: its defaults but for braille and sounds, which do not change what is spoken.
orca_settings false

run_in_session orca_game.py "$program" "${@:2}"
