#!/usr/bin/env bash
# "Agrandir le plateau" in the real window under Xvfb, kept on from an earlier run: at size 3 the
# board is drawn 3 times as large from (57, 27) of the board view, and the pointer on a crossing
# drawn there previews its link under the pointer and a click places it there, which the computer
# answers; at size 10 the board is drawn as it is, centred from (37, 7), and the pointer previews
# there too.
set -euo pipefail
program=$1

name=enlarged_board
tools=()
source "$(dirname "$0")/xvfb.sh"

mkdir -p "$XDG_CONFIG_HOME/trivonnes"
printf '[display]\nenlargeBoard=true\n' > "$XDG_CONFIG_HOME/trivonnes/trivonnes.conf"

board_pixel() { pixel "$1" $(($2 + board_top)); }
# The red dot (1, 2), drawn at the scale of the size.
drawn_at() { shot && [[ $(board_pixel "$1" "$2") == 255,0,0 ]]; }
under_pointer_is() { shot && [[ $(board_pixel "$1" "$2") == "$3" ]]; }
point() { xdotool mousemove --window "$window" "$1" $(($2 + board_top)); }
new_game_of_size() {
    xdotool mousemove --window "$window" 420 35 click 1 key ctrl+a type "$1"
    xdotool mousemove --window "$window" 292 36 click 1
}

start_program
new_game_of_size 3
poll 10 drawn_at 117 147 || fail "no board of size 3 drawn 3 times as large within 10 s"
# Near the upper dot of red's link on (3, 3), then on its middle: the preview, 3 pixels wide.
point 238 160
poll 5 under_pointer_is 238 160 0,0,0 || fail "no preview under the pointer at (238, 160)"
point 237 207
poll 5 under_pointer_is 237 207 0,0,0 || fail "no preview under the pointer at (237, 207)"
xdotool click 1
poll 10 under_pointer_is 237 207 255,0,0 || fail "no red link under the pointer after the click"
# Left of the board nothing is previewed: the view stays white there.
point 30 207
under_pointer_is 30 207 255,255,255 || fail "something drawn left of the board"

new_game_of_size 10
poll 10 drawn_at 57 47 || fail "no board of size 10 drawn from (37, 7) within 10 s"
# Outside the keyboard cursor's square, which the click brings there.
point 224 207
poll 5 under_pointer_is 224 207 0,0,0 || fail "no preview of (10, 10) under the pointer at (224, 207)"
xdotool click 1
poll 10 under_pointer_is 224 207 255,0,0 || fail "no red link on (10, 10) after the click"
