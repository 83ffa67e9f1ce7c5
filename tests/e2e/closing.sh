#!/usr/bin/env bash
# Closes the real program under Xvfb with a WM_DELETE_WINDOW message, as from the close box, at
# moments of a game between two computers. Part "chain": before the first move and in the middle
# of the chain of moves, each with a press of "Nouvelle partie" queued behind the close. Part
# "message": while the winner message is up, and after the game. Each time the program must end
# at once with status 0.
#
# Each moment is reached by the order of events, never by timing: drive_window sends a press and
# a close in one flush, and the program reads them in that order. Each run also checks from the
# board's drawings (drive_window --watch) that it met its moment.
set -euo pipefail
program=$1
drive=$2
part=$3

name="closing ($part)"
tools=()
source "$(dirname "$0")/xvfb.sh"

# The winner message box is captioned with the program's file name.
message_title="^$(basename "$program")\$"
message_box() { xdotool search --onlyvisible --name "$message_title" 2> /dev/null | head -1 || true; }
no_message_box() { [[ -z $(message_box) ]]; }

# Both players computers, the given size typed into the size control and the strength at its
# minimum (Home) or maximum (End) from the keyboard. player 1's box comes last: once it shows ticked,
# the program has handled every event before it too.
set_up() {
    start_program
    xdotool mousemove --window "$window" 420 35 click 1 key ctrl+a type "$1"
    xdotool mousemove --window "$window" 300 88 click 1 key "$2"
    tick_player1_computer
}

case $part in
chain)
    # Before the first move: the press comes behind the close and must start nothing.
    set_up 10 End
    drive_to_the_end "before the first move" close click 292 36
    ((board_paints == 0)) || fail "before the first move: a press behind the close drew a game"

    # In the middle of the chain: the close comes right behind the press, so the first computer
    # move reads it in its event pump; another press comes behind it. At size 3 and the lowest
    # strength a whole game takes about a millisecond, which only the order of events can beat.
    for game in "10 End" "3 Home"; do
        set_up $game
        drive_to_the_end "mid-chain at size ${game% *}" click 292 36 close click 292 36
        ((board_paints > 0)) || fail "mid-chain at size ${game% *}: the close came before the game"
    done
    ;;
message)
    # While the winner message is up the main window takes no input, and Qt on X11 holds back a
    # window manager's close of it (WM_DELETE_WINDOW) like any other input, so the window stays
    # and so does the message. (A close event sent within the program would reach the window and
    # take the message with it; closing_test covers that.) The message's own close box dismisses
    # it. A new game afterwards shows that the main window was left open and working.
    set_up 3 Home
    xdotool mousemove --window "$window" 292 36 click 1
    find_window box 10 "$message_title" "the winner message"
    "$drive" "$window" close
    "$drive" "$box" close
    poll 10 no_message_box || fail "the winner message did not close within 10 s"
    kill -0 "$pid" 2> /dev/null || fail "the main window closed under the winner message"
    xdotool mousemove --window "$window" 292 36 click 1
    find_window box 10 "$message_title" \
        "a second winner message (the main window closed under the first)"
    xdotool mousemove --window "$box" 20 20 key Return
    poll 10 no_message_box || fail "Return did not answer the second winner message within 10 s"
    drive_to_the_end "after the winner message was closed" close

    # After the game, once the message has been answered.
    set_up 3 Home
    xdotool mousemove --window "$window" 292 36 click 1
    find_window box 10 "$message_title" "the winner message"
    # Keys go to the window under the pointer.
    xdotool mousemove --window "$box" 20 20 key Return
    poll 10 no_message_box || fail "Return did not answer the winner message within 10 s"
    drive_to_the_end "after the game" close
    ;;
*) fail "no part $part" ;;
esac
echo "$name: passed"
