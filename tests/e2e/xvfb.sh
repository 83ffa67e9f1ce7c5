# Sourced by the real-window tests: a private Xvfb server for this test alone, a scratch folder,
# and the helpers below. Set `name`, `tools` (the commands needed besides Xvfb, xdotool, import
# and convert), `program` and `drive` (the drive_window tool) first, and optionally `screen`
# (WIDTHxHEIGHT, 1280x1024 by default) and `scale` (Qt's whole scale factor, 1 by default).
screen=${screen:-1280x1024}
scale=${scale:-1}
for tool in Xvfb xdotool import convert "${tools[@]}"; do
    command -v "$tool" > /dev/null || { echo "$name: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "$name: $*"; exit 1; }

# Runs the command until it succeeds, for at most the given number of seconds. The command only
# looks: nothing it does may change the program's state, so a retry cannot undo a success.
poll() {
    local tries=$(($1 * 10))
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Xvfb picks a free display and writes its number to descriptor 3. No reset when the last
# client leaves: the next program could not connect during one.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
poll 10 test -s "$work/display" || fail "Xvfb did not start within 10 s: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
# The program keeps its display options in the configuration folder: one of the test's own.
export XDG_CONFIG_HOME="$work/config"
if [[ $scale != 1 ]]; then export QT_SCALE_FACTOR=$scale; else unset QT_SCALE_FACTOR; fi
# The window's device pixels for a length in its own pixels.
px() { echo $(($1 * scale)); }
# Under LeakSanitizer, ignore what the system libraries keep.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"

# Sets the variable named first to the id of the first visible window whose title matches the
# pattern, waiting for it at most the given seconds; fails naming what it waited for.
find_window() {
    local -n found=$1
    found=$(timeout "$2" xdotool search --sync --onlyvisible --name "$3" 2> /dev/null | head -1) || true
    [[ -n $found ]] || fail "$4 did not appear within $2 s"
}

# The board view starts 113 pixels below the top of the window's client area.
board_top=113
shot() { import -silent -window "$window" "$work/shot.png"; }
# "r,g,b" of the pixel (x, y) of the window in the last screenshot.
pixel() {
    local p="p{$1,$2}"
    convert "$work/shot.png" -format "%[fx:round(255*$p.r)],%[fx:round(255*$p.g)],%[fx:round(255*$p.b)]" info:
}
# The centre of player 1's red circle is painted red by the window's first paint; before it,
# a screenshot shows whatever the server holds.
painted() { shot && [[ $(pixel "$(px 86)" "$(px 47)") == 255,0,0 ]]; }
# Player 1's "Ordinateur" box: its mark darkens it; hovering does not change it.
player1_computer_ticked() { shot && (($(convert "$work/shot.png" \
    -crop "$(px 13)x$(px 13)+$(px 98)+$(px 39)" +repage -colorspace gray \
    -format "%[fx:round(mean*1000)]" info:) < 880)); }

# Starts the program and waits for its window and the window's first paint: sets pid and window.
start_program() {
    "$program" > "$work/program.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    find_window window 10 '^Le jeu des trivonnes$' "the main window"
    poll 10 painted || fail "the main window was not painted within 10 s"
}

# Ticks player 1's box with one click, so that player 1 is a computer too.
tick_player1_computer() {
    xdotool mousemove --window "$window" "$(px 106)" "$(px 47)" click 1
    poll 5 player1_computer_ticked || fail "player 1's box was not ticked within 5 s of a click on it"
}

# Sends the steps to the main window in one flush (drive_window) and waits for the window to end:
# sets board_paints, the drawings of the board made after the steps. Fails if a message box came
# up instead, or if the program then does not end with status 0.
drive_to_the_end() {
    local what=$1 out status=0
    shift
    out=$("$drive" --watch "$board_top" "$window" "$@") || status=$?
    case $status in
        0) board_paints=${out#board paints: } ;;
        3) fail "$what: a message box came up and the program did not end ($out)" ;;
        *) fail "$what: $out" ;;
    esac
    poll 10 eval '! kill -0 "$pid" 2> /dev/null' || fail "$what: the window went but the program did not end within 10 s"
    status=0
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "$what: exit status $status: $(cat "$work/program.log")"
}
