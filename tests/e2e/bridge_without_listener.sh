#!/usr/bin/env bash
# Qt's accessibility bridge forced on with nobody listening, as QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# does, on a private D-Bus session where the AT-SPI bus runs and no screen reader asked for
# accessibility. A game between two computers in the real window must then go as with the bridge
# off: no widget painted more often, the same news and description at its end, and no pause for
# a screen reader to speak (a paced game would outlast the test's time limit many times over).
# The game paints every move as it is made, so that each widget's paints are the moves that
# changed it, by construction: at the screen's pace their number would follow the game's time,
# which the bridge lengthens.
set -euo pipefail
game=$1

name=bridge_without_listener
tools=(dbus-run-session dbus-send)
source "$(dirname "$0")/xvfb.sh"
[[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]] ||
    { echo "$name: at-spi2-core is missing"; exit 77; }
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# Both runs on one session bus, where the AT-SPI bus is started first, as a desktop starts it:
# Qt's bridge waits for it rather than start it.
dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress > /dev/null &&
        "$1" > "$2/off.txt" 2> "$2/off.log" &&
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" > "$2/on.txt" 2> "$2/on.log"' \
    run "$game" "$work" 2> "$work/session.log" ||
    fail "a game did not reach its winner message: $(cat "$work"/*.log)"

grep -qx 'accessibility off' "$work/off.txt" || fail "the bridge was on without being asked for"
grep -qx 'accessibility on' "$work/on.txt" || fail "the bridge did not come on when forced"
# Each widget's paints with the bridge on, against those without it.
while read -r _ widget count; do
    without=$(awk -v w="$widget" '$1 == "paints" && $2 == w {print $3}' "$work/off.txt")
    ((count <= ${without:-0})) ||
        fail "with the bridge on, $widget was painted $count times, against ${without:-0} without it"
done < <(grep '^paints ' "$work/on.txt")
diff <(grep -v '^accessibility\|^paints' "$work/off.txt") \
    <(grep -v '^accessibility\|^paints' "$work/on.txt") > /dev/null ||
    fail "assistive tools were told otherwise with the bridge on: $(grep -v '^paints' "$work"/*.txt)"
echo "$name: $(grep -c '^paints ' "$work/on.txt") widgets painted as often with the bridge on as without it"
