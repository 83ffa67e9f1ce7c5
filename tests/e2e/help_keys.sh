#!/usr/bin/env bash
# The help and the menu from the keyboard in the real window under Openbox: F1 opens the help,
# which becomes the active window beside the game, on a screen with room for both, and Escape
# closes it and gives the game back the activation;
# the Menu key in the size's text and Shift+F10 on the board open the strip's menu, not the text's
# own, so that Up and Return there choose its last entry, "Aide". Ctrl+Q then ends the program
# with status 0.
# Usage: help_keys.sh PROGRAM
set -euo pipefail
program=$1

name=help_keys
tools=(openbox xwininfo)
screen=1920x1080
source "$(dirname "$0")/xvfb.sh"

XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable --startup "touch $work/openbox-ready" \
    > "$work/openbox.log" 2>&1 &
pids+=($!)
poll 10 test -e "$work/openbox-ready" || fail "Openbox did not start within 10 s: $(cat "$work/openbox.log")"

start_program
xdotool windowactivate --sync "$window"
active_is() { [[ $(xdotool getactivewindow 2> /dev/null) == "$1" ]]; }
poll 10 active_is "$window" || fail "the main window was not activated within 10 s"

# Sets left and right: the first and last columns of the window on the screen, its frame left out.
columns() {
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print "left=" $4}
        /Width:/ {print "width=" $2}')"
    right=$((left + width - 1))
}
help_title='^Aide du jeu des trivonnes$'
help_shown() { xdotool search --onlyvisible --name "$help_title" > /dev/null 2>&1; }
# The help, opened by the keys given, is the active window; Escape closes it and the game is
# active again.
expect_help_from() {
    xdotool key "$@"
    find_window help 10 "$help_title" "the help, after $*,"
    poll 10 active_is "$help" || fail "the help was not the active window within 10 s of $*"
    columns "$window"
    local game_right=$right
    columns "$help"
    ((left > game_right)) || fail "the help covers the game: from column $left, the game to $game_right"
    xdotool key Escape
    poll 10 eval '! help_shown' || fail "Escape did not close the help within 10 s"
    poll 10 active_is "$window" || fail "the game was not active again within 10 s of closing the help"
}
# The program's windows on the screen: the main window, and a menu while one is open.
windows() { xdotool search --onlyvisible --class trivonnes 2> /dev/null | wc -l; }
menu_open() { (($(windows) == 2)); }
# The menu opened by the keys given; Up goes round to its last entry, which Return chooses.
expect_menu_from() {
    xdotool key "$@"
    poll 10 menu_open || fail "no menu opened within 10 s of $*"
    expect_help_from Up Return
}

expect_help_from F1
# The focus starts on "Nouvelle partie": Tab reaches the size's text, and back twice the board.
xdotool key Tab
expect_menu_from Menu
xdotool key shift+Tab shift+Tab ctrl+n
expect_menu_from shift+F10

xdotool key ctrl+q
poll 10 eval '! kill -0 "$pid" 2> /dev/null' || fail "Ctrl+Q did not end the program within 10 s"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status: $(cat "$work/program.log")"
echo "$name: passed"
