#!/usr/bin/env bash
# The winner message minimised in the real window under Openbox, as a click on its title bar or
# a key of the window manager does it: the main window waits for its answer, so the message must
# come back, at once or with the main window, and the game go on. Each time: the message is
# minimised, the main window brought to the front as a person would from a task bar, and then
# the message must be on the screen, answer Return, and a new game must bring the next message;
# a close as from the close box must end the program with status 0.
set -euo pipefail
program=$1
drive=$2

name="minimised message"
tools=(openbox xprop)
source "$(dirname "$0")/xvfb.sh"

XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable --startup "touch $work/openbox-ready" \
    > "$work/openbox.log" 2>&1 &
pids+=($!)
poll 10 test -e "$work/openbox-ready" || fail "Openbox did not start within 10 s: $(cat "$work/openbox.log")"

message_title="^$(basename "$program")\$"
message_box() { xdotool search --onlyvisible --name "$message_title" 2> /dev/null | head -1 || true; }
no_message_box() { [[ -z $(message_box) ]]; }
# On the screen: mapped and in the window manager's normal state, not iconic.
shown() { xprop -id "$1" WM_STATE 2> /dev/null | grep -q 'window state: Normal'; }
iconic() { xprop -id "$1" WM_STATE 2> /dev/null | grep -q 'window state: Iconic'; }

start_program
xdotool mousemove --window "$window" 420 35 click 1 key ctrl+a type 3
xdotool mousemove --window "$window" 300 88 click 1 key Home
tick_player1_computer

for round in 1 2; do
    xdotool mousemove --window "$window" 292 36 click 1
    find_window box 10 "$message_title" "winner message $round"
    poll 10 shown "$box" || fail "winner message $round was not shown within 10 s"
    xdotool windowminimize "$box"
    # Openbox minimises the message with the main window it belongs to; a window manager that
    # minimised it alone would see it come back at once.
    poll 10 eval 'iconic "$box" || shown "$window"' ||
        fail "winner message $round: the minimise was not taken within 10 s"
    xdotool windowactivate "$window" 2> /dev/null || true
    poll 10 shown "$box" ||
        fail "winner message $round did not come back within 10 s of the main window's"
    poll 10 shown "$window" || fail "round $round: the main window did not come back within 10 s"
    xdotool mousemove --window "$box" 20 20 key Return
    poll 10 no_message_box || fail "Return did not answer winner message $round within 10 s"
done
"$drive" "$window" close
poll 10 eval '! kill -0 "$pid" 2> /dev/null' || fail "the program did not end within 10 s of the close"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status: $(cat "$work/program.log")"
echo "$name: passed"
