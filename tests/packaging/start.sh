#!/usr/bin/env bash
# Starts the staged program on a private X server, waits for its window and checks its class and
# icon, then ends both.
set -euo pipefail
stage=$1 program=$2
title="Le jeu des trivonnes"
tmp=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -f $tmp/app.log ]] && cat "$tmp/app.log" >&2
    exit 1
}

# -displayfd picks a free display itself, so parallel tests cannot collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $tmp/display ]] && break
    sleep 0.1
done
[[ -s $tmp/display ]] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=:$(<"$tmp/display")

cd "$tmp"
QT_QPA_PLATFORM=xcb "$stage/usr/bin/$program" >"$tmp/app.log" 2>&1 &
pids+=($!)
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
    fail "no window named \"$title\""

class=$(sed -n 's/^StartupWMClass=//p' "$stage/usr/share/applications/org.trivonnes.trivonnes.desktop")
xprop -id "$wid" WM_CLASS | grep -q "\"$class\"" ||
    fail "WM_CLASS $(xprop -id "$wid" WM_CLASS) does not match StartupWMClass=$class"
xprop -id "$wid" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no 32x32 icon"
kill -0 "${pids[1]}" || fail "$program ended by itself"
echo "window $wid of $program: OK"
