#!/usr/bin/env bash
# Plays a game with the program that the desktop entry installed under ROOT at PREFIX names, on a
# private X server: both players left to the computer and a press on "Nouvelle partie". The
# program's one message box is the winner's, so its coming up shows the game played to its end.
set -euo pipefail
root=$1 prefix=$2
desktop=$root$prefix/share/applications/org.trivonnes.trivonnes.desktop
program=$root$(sed -n 's/^Exec=//p' "$desktop")

name=packaging_play
tools=()
source "$(dirname "$0")/../e2e/xvfb.sh"

start_program
tick_player1_computer
xdotool mousemove --window "$window" 292 36 click 1
find_window box 60 '^Trivonnes$' "the winner's message"
kill -0 "$pid" || fail "$program ended by itself: $(cat "$work/program.log")"
echo "$name: a game between computers played to its end by $program"
