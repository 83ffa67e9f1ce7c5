#!/usr/bin/env bash
# The real window under Xvfb. First run: a new game, a red link placed with the pointer and the
# computer's blue answer read from screenshots, both taken back with Ctrl+Z and played again with
# Ctrl+Shift+Z, then a close as from the close box, which must end the program with status 0. Second run: the same close while two computers play.
set -euo pipefail
program=$1
drive=$2

name=real_window
tools=()
source "$(dirname "$0")/xvfb.sh"

board_pixel() { pixel "$1" $(($2 + board_top)); }
blue_pixels() {
    convert "$work/shot.png" -crop "474x415+0+$board_top" +repage -fill black +opaque "#0000FF" \
        -fill white -opaque "#0000FF" -format "%[fx:round(mean*w*h)]" info:
}

# The red dot (1, 2) shows once a new game has drawn the board.
board_drawn() { shot && [[ $(board_pixel 20 40) == 255,0,0 ]]; }
# The pointer on the crossing (1, 1): player 1's preview runs from (20, 0) to (20, 40).
previewed() { shot && [[ $(board_pixel 20 30) == 0,0,0 ]]; }
answered() { shot && [[ $(board_pixel 20 30) == 255,0,0 ]] && (($(blue_pixels) > blue_before + 60)); }
# Both links gone, and the pointer, still on (1, 1), previews there again.
taken_back() { previewed && (($(blue_pixels) == blue_before)); }

start_program
xdotool mousemove --window "$window" 292 36 click 1
poll 10 board_drawn || fail "no board within 10 s of a press on Nouvelle partie"
blue_before=$(blue_pixels)
xdotool mousemove --window "$window" 20 $((20 + board_top))
poll 5 previewed || fail "no preview on the crossing (1, 1) within 5 s"
xdotool click 1
poll 10 answered || fail "no red link on (1, 1) with a blue answer within 10 s (pixel $(board_pixel 20 30))"
answer_pixels=$(blue_pixels)
xdotool key ctrl+z
poll 5 taken_back || fail "Ctrl+Z took nothing back within 5 s (pixel $(board_pixel 20 30))"
xdotool key ctrl+shift+z
poll 5 answered || fail "Ctrl+Shift+Z played nothing again within 5 s"
(($(blue_pixels) == answer_pixels)) || fail "Ctrl+Shift+Z played another answer"
drive_to_the_end "the close after a move" close

# Both players computers: the press on "Nouvelle partie" and the close come in one flush, so the
# close waits in the queue when the first computer move pumps events, and the game cannot end
# before it is read. That move is drawn first, which the board paints show.
start_program
tick_player1_computer
drive_to_the_end "the close in a game between computers" click 292 36 close
((board_paints > 0)) || fail "the close came before the game started: no board was drawn"
echo "real_window: passed (the close came after $board_paints drawings of the board)"
