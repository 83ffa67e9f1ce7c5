#!/usr/bin/env bash
# Faults from outside played against the real program under Xvfb, each with its expected outcome:
# the window shows within a bound, a game between two computers plays to its winner message,
# which answers Return, and a close ends the program with status 0; the program says what was
# wrong in one French line on the standard error, or nothing where nothing was; and it writes
# nothing where it should not.
#   settings  hostile settings files: a FIFO, a folder, a device, 100 MB, a QVariant 1.6 MB
#             deep, values other than true and false, a binary file; no configuration folder
#   bus       a session bus that hangs (stopped with SIGSTOP before the start, and after it with
#             Qt's accessibility bridge on), and a socket that never speaks
#   geometry  a window manager that answers absurd frame extents, and absurd scale factors
# A winner message minimised under a window manager is message_minimised.sh's.
# Usage: faults.sh PROGRAM DRIVE_WINDOW LYING_WINDOW_MANAGER PART
set -euo pipefail
program=$1
drive=$2
lying_wm=$3
part=$4

name="faults ($part)"
tools=(xprop xwininfo dbus-daemon dbus-send /usr/bin/python3)
source "$(dirname "$0")/xvfb.sh"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Nothing of the caller's session bus: each case gives its own, or none.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
settings="$XDG_CONFIG_HOME/trivonnes/trivonnes.conf"
mkdir -p "${settings%/*}"
# The window's bound: the sanitizer build on two loaded processors starts in a few seconds.
bound=10
program_name=$(basename "$program")

message_title="^$program_name\$"
no_message_box() { [[ -z $(xdotool search --onlyvisible --name "$message_title" 2> /dev/null) ]]; }

# Starts the program with the environment's changes given (as env takes them) and waits for its
# window and the window's first paint: sets pid, window and took, the seconds to the paint.
start_with() {
    local start=$EPOCHREALTIME
    env "$@" "$program" > "$work/program.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    find_window window "$bound" '^Le jeu des trivonnes$' "$case: the main window"
    poll "$bound" painted || fail "$case: the main window was not painted within $bound s"
    took=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
}

# Both players computers at size 3 and the lowest strength, a new game to its winner message,
# answered; then a close as from the close box: the program must end with status 0.
play_and_close() {
    xdotool mousemove --window "$window" 420 35 click 1 key ctrl+a type 3
    xdotool mousemove --window "$window" 300 88 click 1 key Home
    tick_player1_computer
    xdotool mousemove --window "$window" 292 36 click 1
    find_window box "$bound" "$message_title" "$case: the winner message"
    xdotool mousemove --window "$box" 20 20 key Return
    poll "$bound" no_message_box || fail "$case: Return did not answer the winner message"
    "$drive" "$window" close
    poll "$bound" eval '! kill -0 "$pid" 2> /dev/null' ||
        fail "$case: the program did not end within $bound s of the close"
    local status=0
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "$case: exit status $status: $(cat "$work/program.log")"
}

# The program's own lines on the standard error: exactly the given number, each containing the
# given text.
expect_said() {
    local count=$1 text=$2 lines
    lines=$(grep -c "^$program_name"$'\u00a0'": " "$work/program.log" || true)
    [[ $lines == "$count" ]] ||
        fail "$case: $lines lines of the program's on the standard error, not $count: $(cat "$work/program.log")"
    if ((count > 0)); then
        grep -q -- "$text" "$work/program.log" || fail "$case: not said '$text': $(cat "$work/program.log")"
    fi
    said=$(grep "^$program_name"$'\u00a0'": " "$work/program.log" | paste -sd'|' || true)
}

report() { echo "$name: $case: window in $took s, said: ${said:-nothing}"; }

# What the settings file is, its size, its modification time and, for a regular file, its
# contents' sum; never opened otherwise (a FIFO would block).
file_state() {
    stat -c '%F %s %Y' "$settings" 2> /dev/null || true
    if [[ -f $settings && ! -L $settings ]]; then md5sum < "$settings"; fi
}

# One settings case: the file made by the command, the program played, the expected lines, and
# the file as it was left after the run.
settings_case() {
    case=$1 count=$2 text=$3
    shift 3
    rm -rf "$settings"
    "$@"
    local before
    before=$(file_state)
    start_with
    play_and_close
    expect_said "$count" "$text"
    [[ $(file_state) == "$before" ]] || fail "$case: the settings file was changed"
    report
}

# A private session bus; its pid in bus, its address in bus_address.
start_bus() {
    rm -f "$work/bus" "$work/bus-address"
    dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-address=3 \
        3> "$work/bus-address" 2> "$work/bus.log" &
    bus=$!
    pids+=("$bus")
    poll 10 test -s "$work/bus-address" || fail "the session bus did not start within 10 s"
    bus_address="unix:path=$work/bus"
}

# The window's place on the screen, from the server.
placed_at() {
    eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {print "x=" $4}
        /Absolute upper-left Y:/ {print "y=" $4}')"
    [[ "$x,$y" == "$1" ]] || fail "$case: the window is at $x,$y, not $1"
}

case $part in
settings)
    settings_case "a FIFO" 1 "pas un fichier ordinaire" mkfifo "$settings"
    settings_case "a folder" 1 "c'est un dossier" mkdir "$settings"
    settings_case "a link to /dev/zero" 1 "pas un fichier ordinaire" ln -s /dev/zero "$settings"
    settings_case "100 MB" 1 "plus de 64" truncate -s 100M "$settings"
    deep() {
        /usr/bin/python3 -c 'import sys
sys.stdout.write("[display]\nmarkLastMove=@Variant(" + "\\0\\0\\0\\t\\0\\0\\0\\x1" * int(sys.argv[1]) + ")\n")' "$1" > "$settings"
    }
    settings_case "a QVariant 1.6 MB deep" 1 "plus de 64" deep 45000
    settings_case "a QVariant 1,500 deep" 1 "n'est ni true ni false" deep 1500
    settings_case "no and off" 2 "n'est ni true ni false" \
        eval 'printf "[display]\nmarkLastMove=no\nshowWinningChain=off\n" > "$settings"'
    settings_case "binary" 0 "" eval 'for i in {1..16}; do printf "%b" "$(printf "\\\\x%02x" {0..255})"; done > "$settings"'
    settings_case "true, as kept" 0 "" \
        eval 'printf "[display]\nmarkLastMove=true\nshowWinningChain=true\n" > "$settings"'
    # No configuration folder at all: nothing may be made at the root; the game plays.
    case="no HOME, no XDG_CONFIG_HOME"
    root_had=$([[ -e /.config ]] && echo yes || echo no)
    start_with -u HOME -u XDG_CONFIG_HOME
    play_and_close
    expect_said 0 ""
    [[ $root_had == yes || ! -e /.config ]] || fail "$case: /.config was made"
    report
    ;;
bus)
    # Stopped before the program starts, with Qt's bridge forced on: the bus is set aside.
    start_bus
    kill -STOP "$bus"
    case="a session bus stopped before the start"
    start_with DBUS_SESSION_BUS_ADDRESS="$bus_address" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    play_and_close
    expect_said 1 "ne répond pas"
    report
    kill -CONT "$bus"

    # A socket that takes connections and never speaks.
    /usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
time.sleep(600)' "$work/silent" &
    pids+=($!)
    poll 10 test -S "$work/silent" || fail "the silent socket was not made within 10 s"
    case="a socket that never speaks"
    start_with DBUS_SESSION_BUS_ADDRESS="unix:path=$work/silent" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    play_and_close
    expect_said 1 "ne répond pas"
    report

    # Stopped once the window is up, with the bridge on and the AT-SPI launcher started by it:
    # the game between two computers asks whether a screen reader listens, and must not wait.
    # The AT-SPI bus started first, as a desktop starts it; the bus is stopped once the program
    # is on it, its bridge on.
    case="a session bus stopped after the start"
    a11y=$(DBUS_SESSION_BUS_ADDRESS="$bus_address" dbus-send --session --print-reply=literal \
        --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ') ||
        fail "$case: the AT-SPI bus did not start"
    on_the_bus() {
        dbus-send --bus="$a11y" --print-reply --dest=org.a11y.atspi.Registry \
            /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren 2> /dev/null |
            grep -q 'string ":'
    }
    start_with DBUS_SESSION_BUS_ADDRESS="$bus_address" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    poll "$bound" on_the_bus || fail "$case: the program did not come on the AT-SPI bus"
    kill -STOP "$bus"
    play_start=$EPOCHREALTIME
    play_and_close
    kill -CONT "$bus"
    expect_said 0 ""
    took="$took s, the game then $(awk -v a="$play_start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')"
    report
    ;;
geometry)
    # Centred, as without a frame, on the screen of 1280x1024.
    for extents in "2147483647 2147483647 2147483647 2147483647" "4294967295 4294967295 0 0" \
        "0 0 5000 0" "1000 1000 20 1"; do
        case="a window manager answering extents $extents"
        "$lying_wm" $extents > "$work/wm.log" 2>&1 &
        wm=$!
        pids+=("$wm")
        poll 10 grep -q ready "$work/wm.log" || fail "the lying window manager did not start"
        start_with
        grep -q answered "$work/wm.log" || fail "$case: the program did not ask for the frame"
        placed_at 403,248
        play_and_close
        expect_said 0 ""
        report
        kill "$wm"
        wait "$wm" 2> /dev/null || true
    done
    for factor in 0 nan 1e-300 -1 100; do
        case="QT_SCALE_FACTOR=$factor"
        start_with QT_SCALE_FACTOR="$factor"
        placed_at 403,248
        play_and_close
        expect_said 1 "facteur d'échelle"
        report
    done
    ;;
*) fail "no part $part" ;;
esac
echo "$name: passed"
