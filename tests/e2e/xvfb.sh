# Sourced by the real-window tests: a private Xvfb server for this test alone, a scratch folder,
# and the helpers `fail`, `poll` and `start_program`. Set `name`, `tools` (the commands needed)
# and `program` first.
for tool in Xvfb "${tools[@]}"; do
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

# Runs the command until it succeeds, for at most the given number of seconds.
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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
poll 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
# Under LeakSanitizer, ignore what the system libraries keep.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"

# Starts the program and waits for its window: sets pid, window and the window's left and top.
start_program() {
    "$program" > "$work/program.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Le jeu des trivonnes$' | head -1)
    [[ -n $window ]] || fail "the window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    left=$X top=$Y
}
