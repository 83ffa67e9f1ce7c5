#!/usr/bin/env bash
# The real window under Xvfb. First run, with the computer's answer shown whole at once: a new
# game, a red link placed with the pointer and the computer's blue answer read from screenshots,
# both taken back with Ctrl+Z and played again with Ctrl+Shift+Z, then a close as from the close
# box, which must end the program with status 0. Then the same answer grown into place, as it is
# at first: the screen ends on the same picture.
# Second run: the same close while two computers play. Third run: presses on the board during a
# game between two computers play nothing: the game is the computer's own, as self-play plays it.
set -euo pipefail
program=$1
drive=$2
selfplay=$3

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

# Presses "Nouvelle partie" and places red's link on (1, 1).
play_first_move() {
    xdotool mousemove --window "$window" 292 36 click 1
    poll 10 board_drawn || fail "no board within 10 s of a press on Nouvelle partie"
    blue_before=$(blue_pixels)
    xdotool mousemove --window "$window" 20 $((20 + board_top))
    poll 5 previewed || fail "no preview on the crossing (1, 1) within 5 s"
    xdotool click 1
}

# The pixels are counted on whole pictures: the answer's growth is off, as its menu entry sets it.
mkdir -p "$XDG_CONFIG_HOME/trivonnes"
printf '[display]\nanimateAnswer=false\n' > "$XDG_CONFIG_HOME/trivonnes/trivonnes.conf"
start_program
play_first_move
poll 10 answered || fail "no red link on (1, 1) with a blue answer within 10 s (pixel $(board_pixel 20 30))"
answer_pixels=$(blue_pixels)
xdotool key ctrl+z
poll 5 taken_back || fail "Ctrl+Z took nothing back within 5 s (pixel $(board_pixel 20 30))"
xdotool key ctrl+shift+z
poll 5 answered || fail "Ctrl+Shift+Z played nothing again within 5 s"
(($(blue_pixels) == answer_pixels)) || fail "Ctrl+Shift+Z played another answer"
drive_to_the_end "the close after a move" close

# The program just started plays the same answer; grown into place, it ends as the same picture.
rm "$XDG_CONFIG_HOME/trivonnes/trivonnes.conf"
start_program
play_first_move
answer_whole() { shot && (($(blue_pixels) == answer_pixels)); }
poll 10 answer_whole || fail "the answer grown into place did not end as the picture drawn at once ($(blue_pixels) blue pixels, not $answer_pixels)"
drive_to_the_end "the close after a grown answer" close

# Both players computers: the press on "Nouvelle partie" and the close come in one flush, so the
# close waits in the queue when the first computer move pumps events, and the game cannot end
# before it is read. That move is drawn first, which the board paints show.
start_program
tick_player1_computer
drive_to_the_end "the close in a game between computers" click 292 36 close
((board_paints > 0)) || fail "the close came before the game started: no board was drawn"

# The computer's own game at the window's settings (size 10, strength 2500), the first of the
# generator's sequence as in a program just started: "x,y" crossings, red first.
read -ra moves <<< "$("$selfplay" --size 10)"
unset 'moves[-1]' # winner=N
declare -A owner=()
for ((i = 0; i < ${#moves[@]}; i++)); do owner[${moves[i]}]=$((i % 2 + 1)); done
# Every crossing of the board's inside, and 30 presses on crossings that game leaves free. They
# reach the program in the flush of the press on "Nouvelle partie", so the first event pump of
# the game handles them all while the computer is to move.
crossings=()
for ((y = 1; y < 20; y++)); do
    for ((x = 1 + (y + 1) % 2; x < 20; x += 2)); do crossings+=("$x,$y"); done
done
presses=()
for crossing in "${crossings[@]}"; do
    ((${#presses[@]} < 90)) || break
    [[ -v owner[$crossing] ]] && continue
    presses+=(click $((20 * ${crossing%,*})) $((20 * ${crossing#*,} + board_top)))
done
((${#presses[@]} == 90)) || fail "the computer's game left fewer than 30 crossings free"
start_program
tick_player1_computer
"$drive" "$window" click 292 36 "${presses[@]}"
find_window message 60 '^trivonnes$' "the winner message"
# The board is read once the message, which covers it, is dismissed.
xdotool windowfocus --sync "$message" key Return
message_gone() { ! xdotool search --onlyvisible --name '^trivonnes$' > /dev/null 2>&1; }
poll 10 message_gone || fail "the winner message stayed up 10 s after Enter"
# The centre of each crossing shows the link on it, or the board's white. Polled, since the
# board is painted again once the message is gone.
format=""
for crossing in "${crossings[@]}"; do
    format+="%[pixel:p{$((20 * ${crossing%,*})),$((20 * ${crossing#*,} + board_top))}] "
done
mismatch=""
computers_game_shown() {
    shot
    local colours seen expected
    read -ra colours <<< "$(convert "$work/shot.png" -format "$format" info:)"
    for ((i = 0; i < ${#crossings[@]}; i++)); do
        case ${colours[i]} in
            red | "srgb(255,0,0)") seen=1 ;;
            blue | "srgb(0,0,255)") seen=2 ;;
            *) seen=0 ;;
        esac
        expected=${owner[${crossings[i]}]:-0}
        if ((seen != expected)); then
            mismatch="crossing ${crossings[i]} shows player $seen's link or none (${colours[i]}), the computer's game has player $expected's"
            return 1
        fi
    done
}
poll 10 computers_game_shown || fail "presses in a game between computers: $mismatch"
drive_to_the_end "the close after a game between computers" close
echo "real_window: passed (the close came after $board_paints drawings of the board)"
