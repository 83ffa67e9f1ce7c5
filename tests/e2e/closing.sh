#!/usr/bin/env bash
# Closes the real program under Xvfb, with a WM_DELETE_WINDOW message as from the close box, at
# moments of a game between two computers: before the first move and in the middle of the chain
# of moves, each with a press of "Nouvelle partie" queued behind the close; while the winner
# message is up; after the game. Each time the program must end at once with status 0.
# CLOSING_SEED picks the delays of the mid-chain closes.
set -euo pipefail
program=$1
close_window=$2

name=closing
tools=(xdotool)
source "$(dirname "$0")/xvfb.sh"

seed=${CLOSING_SEED:-2718}
RANDOM=$seed
echo "closing: seed $seed"

# The winner message box is captioned with the program's file name.
message_title="^$(basename "$program")\$"

# Both players computers, the given size typed into the size control and the strength at its
# minimum (Home) or maximum (End) from the keyboard.
set_up() {
    xdotool mousemove --window "$window" 106 47 click 1
    xdotool mousemove --window "$window" 420 35 click 1 key ctrl+a type "$1"
    xdotool mousemove --window "$window" 300 88 click 1 key "$2"
}

new_game() { xdotool mousemove --window "$window" 292 36 click 1; }
# The same press at its place on the screen, where the window may be gone already.
new_game_behind_the_close() { xdotool mousemove $((left + 292)) $((top + 36)) click 1; }

message_box() { xdotool search --onlyvisible --name "$message_title" 2> /dev/null | head -1; }

expect_exit_0() {
    poll 5 eval '! kill -0 "$pid" 2> /dev/null' || fail "$1: the program did not end after the close"
    local status=0
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "$1: exit status $status: $(cat "$work/program.log")"
}

# Before the first move: the close, then a press of "Nouvelle partie" that the program reads
# after it.
start_program
set_up 10 End
"$close_window" "$window"
new_game_behind_the_close
expect_exit_0 "before the first move"

# In the middle of a long game: the close comes while the computers play. A game of size 10 at
# the highest strength takes some 350 ms here; on a slower machine the game may end first, and
# the close then waits for the message like any other input.
for run in 1 2 3; do
    start_program
    set_up 10 End
    new_game
    delay=$((RANDOM % 120))
    sleep "0.$(printf %03d "$delay")"
    "$close_window" "$window"
    new_game_behind_the_close
    if ! poll 5 eval '! kill -0 "$pid" 2> /dev/null' && box=$(message_box) && [[ -n $box ]]; then
        echo "closing: the game ended before the close after $delay ms"
        "$close_window" "$box"
        poll 5 eval '[[ -z $(message_box) ]]' || fail "the winner message did not close"
        "$close_window" "$window"
    fi
    expect_exit_0 "mid-chain after $delay ms"
done

# While the winner message is up the main window takes no input, its close box included; the
# message's own close box dismisses it, and then the main window closes.
start_program
set_up 3 Home
new_game
box=$(timeout 10 xdotool search --sync --onlyvisible --name "$message_title" | head -1)
[[ -n $box ]] || fail "no winner message"
"$close_window" "$window"
sleep 0.3
kill -0 "$pid" 2> /dev/null || fail "the main window closed under the winner message"
"$close_window" "$box"
poll 5 eval '[[ -z $(message_box) ]]' || fail "the winner message did not close"
"$close_window" "$window"
expect_exit_0 "after the winner message was closed"

# After the game, once the message has been answered.
start_program
set_up 3 Home
new_game
box=$(timeout 10 xdotool search --sync --onlyvisible --name "$message_title" | head -1)
[[ -n $box ]] || fail "no winner message"
# Keys go to the window under the pointer.
xdotool mousemove --window "$box" 20 20 key Return
poll 5 eval '[[ -z $(message_box) ]]' || fail "Return did not answer the winner message"
"$close_window" "$window"
expect_exit_0 "after the game"
echo "closing: passed"
