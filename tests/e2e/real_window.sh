#!/usr/bin/env bash
# The real window under Xvfb. First run: a new game, a red link placed with the pointer and the
# computer's blue answer read from screenshots, then a close as from the close box, which must
# end the program with status 0. Second run: the same close while two computers play.
set -euo pipefail
program=$1
close_window=$2

name=real_window
tools=(xdotool import convert)
source "$(dirname "$0")/xvfb.sh"

# The board view starts 113 pixels below the top of the window's client area.
board_top=113
shot() { import -silent -window "$window" "$work/shot.png"; }
# "r,g,b" of the pixel (x, y) of the board view in the last screenshot.
board_pixel() {
    local p="p{$1,$(($2 + board_top))}"
    convert "$work/shot.png" -format "%[fx:round(255*$p.r)],%[fx:round(255*$p.g)],%[fx:round(255*$p.b)]" info:
}
blue_pixels() {
    convert "$work/shot.png" -crop "474x415+0+$board_top" +repage -fill black +opaque "#0000FF" \
        -fill white -opaque "#0000FF" -format "%[fx:round(mean*w*h)]" info:
}

new_game() { xdotool mousemove --window "$window" 292 36 click 1; }

close_and_expect_exit_0() {
    "$close_window" "$window"
    poll 10 eval '! kill -0 "$pid" 2> /dev/null' || fail "the program did not end after the close"
    local status=0
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "exit status $status: $(cat "$work/program.log")"
}

# The red dot (1, 2) shows once a new game has drawn the board.
board_drawn() { new_game && sleep 0.2 && shot && [[ $(board_pixel 20 40) == 255,0,0 ]]; }
# The pointer on the crossing (1, 1): player 1's preview runs from (20, 0) to (20, 40).
previewed() { xdotool mousemove --window "$window" 20 $((20 + board_top)) && shot &&
    [[ $(board_pixel 20 30) == 0,0,0 ]]; }
answered() { shot && [[ $(board_pixel 20 30) == 255,0,0 ]] && (($(blue_pixels) > blue_before + 60)); }

start_program
poll 10 board_drawn || fail "no board after Nouvelle partie"
blue_before=$(blue_pixels)
poll 5 previewed || fail "no preview on the crossing (1, 1)"
xdotool click 1
poll 10 answered || fail "no red link on (1, 1) with a blue answer (pixel $(board_pixel 20 30))"
close_and_expect_exit_0

# Both players computers: the close reaches the program in the event pump of the first move.
start_program
case1_box() { convert "$work/shot.png" -crop 13x13+98+39 +repage rgb:- | md5sum; }
shot
unticked=$(case1_box)
ticked() { xdotool mousemove --window "$window" 106 47 click 1 && sleep 0.2 && shot &&
    [[ $(case1_box) != "$unticked" ]]; }
poll 5 ticked || fail "case1 could not be ticked"
new_game
close_and_expect_exit_0
echo "real_window: passed"
