#!/usr/bin/env bash
# The main window and the winner message placed on the screen in the real window, first without
# a window manager, then under Openbox, which frames them (a title bar above, thin borders) and
# honours the position that a program asks for. Each time the window with its frame must lie in
# the middle of the screen along each axis where it fits, and along one where it does not, start
# at the screen's edge, so that its title bar and settings strip are on the screen; and it must
# have been there from the moment it was mapped: the log of the root window's children, kept by
# xev, shows it nowhere else once mapped. Each run ends with the message answered and a close as
# from the close box, after which the program must end with status 0.
# Usage: centring.sh PROGRAM DRIVE_WINDOW [WIDTHxHEIGHT [SCALE]], the screen's size and Qt's
# scale factor.
set -euo pipefail
program=$1
drive=$2
screen=${3:-}
scale=${4:-}

name="centring ${screen:-1280x1024} x${scale:-1}"
tools=(xprop xwininfo xev openbox)
source "$(dirname "$0")/xvfb.sh"

root=$(xwininfo -root | awk '/Window id:/ {print $4}')
eval "$(xwininfo -root | awk '/Width:/ {print "screen_width=" $2} /Height:/ {print "screen_height=" $2}')"

# Sets x, y, width and height: the window's place on the screen and its size.
geometry() {
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print "x=" $4}
        /Absolute upper-left Y:/ {print "y=" $4} /Width:/ {print "width=" $2}
        /Height:/ {print "height=" $2}')"
}
parent_of() { xwininfo -children -id "$1" | awk '/Parent window id:/ {print $4}'; }
# The child of the root window that holds the window: its frame under a window manager.
outer_window() {
    local w parent
    w=$(printf '0x%x' "$1")
    while parent=$(parent_of "$w") && [[ $parent != "$root" ]]; do w=$parent; done
    echo "$w"
}

xev -root -event substructure -event property > "$work/xev.log" 2>&1 &
pids+=($!)
# Nothing else runs on this server yet: whoever wants the root's substructure events is xev.
xev_listens() { xwininfo -root -events | grep -q SubstructureNotify; }
poll 10 xev_listens || fail "xev did not listen on the root window within 10 s"

# Waits until the log holds every event that the server sent before now: a property change on
# the root window, which xev logs after them.
marks=0
sync_log() {
    marks=$((marks + 1))
    xprop -root -f _CENTRING_MARK 32c -set _CENTRING_MARK "$marks"
    poll 10 eval '(($(grep -c "(_CENTRING_MARK)" "$work/xev.log") >= marks))' ||
        fail "xev did not log the mark $marks within 10 s"
}

# Starts a run: the log is read from here on, for a window of the last run may have the same id.
begin_run() {
    sync_log
    run_start=$(grep -n "(_CENTRING_MARK)" "$work/xev.log" | tail -1 | cut -d: -f1)
}

# The positions "(x,y)" at which the window was seen from the moment it was mapped: the last one
# it was given before the map, then those of every later change, from xev's log of this run.
positions_once_mapped() {
    tail -n +$((run_start + 1)) "$work/xev.log" | awk -v id="$1" 'BEGIN { RS = "" }
        {
            subject = ""
            rest = $0
            while (match(rest, /window 0x[0-9a-f]+/)) {
                subject = substr(rest, RSTART + 7, RLENGTH - 7)
                rest = substr(rest, RSTART + RLENGTH)
            }
            if (subject != id) next
            if (match($0, /\(-?[0-9]+,-?[0-9]+\)/)) position = substr($0, RSTART, RLENGTH)
            if ($1 == "MapNotify") mapped = 1
            if (mapped && ($1 == "MapNotify" || $1 == "ConfigureNotify")) print position
        }' | uniq
}

# Along one axis: the frame's start and extent on the screen's of the given extent, in device
# pixels. Centred to within half of the window's pixel where it fits, else at the screen's edge,
# or less than one of the window's pixels inside it when the frame's margin is not a whole one.
placed_along() {
    local start=$1 extent=$2 screen_extent=$3
    if ((extent <= screen_extent)); then
        local d=$((2 * start + extent - screen_extent))
        ((d * d <= scale * scale))
    else
        ((start >= 0 && start < scale))
    fi
}

# The window, its frame included, placed as above, and never elsewhere once mapped. With a
# window manager the frame must be larger than the window.
expect_placed() {
    local what=$1 window=$2 framed=$3 outer
    outer=$(outer_window "$window")
    geometry "$window"
    local inner="${width}x$height"
    geometry "$outer"
    if [[ $framed == yes ]]; then
        [[ $outer != $(printf '0x%x' "$window") && "${width}x$height" != "$inner" ]] ||
            fail "$what: no frame around the ${inner} window"
    fi
    placed_along "$x" "$width" "$screen_width" && placed_along "$y" "$height" "$screen_height" ||
        fail "$what: ${width}x$height at $x,$y on a screen of ${screen_width}x$screen_height"
    sync_log
    local seen
    seen=$(positions_once_mapped "$outer")
    [[ $seen == "($x,$y)" ]] || fail "$what: seen at $(echo $seen) once mapped, not only at ($x,$y)"
    echo "$name: $what placed, ${width}x$height at $x,$y"
}

# Under a window manager the window is settled once it is reparented into a frame that has its
# extents; without one once it is mapped, as start_program waits for.
framed() { [[ $(parent_of "$1") != "$root" ]] && xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =; }

# Both players computers, size 3 and the lowest strength, a new game: the winner message soon.
winner_message() {
    xdotool mousemove --window "$window" "$(px 420)" "$(px 35)" click 1 key ctrl+a type 3
    xdotool mousemove --window "$window" "$(px 300)" "$(px 88)" click 1 key Home
    tick_player1_computer
    xdotool mousemove --window "$window" "$(px 292)" "$(px 36)" click 1
    find_window box 10 "^$(basename "$program")\$" "the winner message"
}

message_gone() { [[ -z $(xdotool search --onlyvisible --name "^$(basename "$program")\$" 2> /dev/null) ]]; }

# Answers the winner message, then closes the main window as from its close box: the program
# must end with status 0.
end_program() {
    xdotool mousemove --window "$box" "$(px 20)" "$(px 20)" key Return
    poll 10 message_gone || fail "Return did not answer the winner message within 10 s"
    "$drive" "$window" close
    poll 10 eval '! kill -0 "$pid" 2> /dev/null' || fail "the program did not end within 10 s of the close"
    local status=0
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "exit status $status: $(cat "$work/program.log")"
}

begin_run
start_program
expect_placed "without a window manager, the main window" "$window" no
winner_message
expect_placed "without a window manager, the winner message" "$box" no
end_program

XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable --startup "touch $work/openbox-ready" \
    > "$work/openbox.log" 2>&1 &
pids+=($!)
poll 10 test -e "$work/openbox-ready" || fail "Openbox did not start within 10 s: $(cat "$work/openbox.log")"

begin_run
start_program
poll 10 framed "$window" || fail "Openbox did not frame the main window within 10 s"
expect_placed "under Openbox, the main window" "$window" yes
winner_message
poll 10 framed "$box" || fail "Openbox did not frame the winner message within 10 s"
expect_placed "under Openbox, the winner message" "$box" yes
end_program
echo "$name: passed"
