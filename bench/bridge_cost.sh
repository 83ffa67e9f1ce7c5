#!/usr/bin/env bash
# What Qt's accessibility bridge costs while nobody listens: a game between two computers in the
# window (trivonnes-window-game), timed with the bridge forced on
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) and without it, in pairs whose order alternates, on a
# private X server and a private D-Bus session where the AT-SPI bus runs and no screen reader
# does. Prints each pair and the medians.
#   bench/bridge_cost.sh BUILD/bench/trivonnes-window-game [PAIRS]
# Run it under taskset to keep it on the processors given to it.
set -euo pipefail
if [[ ${1-} == --session ]]; then
    session=1
    shift
fi
game=$(realpath "$1")
pairs=${2:-11}
session() {
    # The AT-SPI bus as a desktop starts it, with accessibility not asked for by anyone.
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap 'kill $launcher 2> /dev/null || true' EXIT
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress > /dev/null 2>&1 && break
        sleep 0.1
    done
    echo "accessibility status:" $(dbus-send --session --print-reply --dest=org.a11y.Bus \
        /org/a11y/bus org.freedesktop.DBus.Properties.GetAll string:org.a11y.Status |
        grep -o '"[A-Za-z]*"\|boolean [a-z]*')
    timed() { "$@" "$game" 2> /dev/null | sed -n 's/.*, \([0-9.]*\) ms to the winner message$/\1/p'; }
    off=() on=()
    for pair in $(seq "$pairs"); do
        if ((pair % 2)); then
            a=$(timed env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON)
            b=$(timed env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
        else
            b=$(timed env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
            a=$(timed env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON)
        fi
        echo "pair $pair: without the bridge $a ms, with it $b ms"
        off+=("$a") on+=("$b")
    done
    median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
    m_off=$(median "${off[@]}") m_on=$(median "${on[@]}")
    awk -v a="$m_off" -v b="$m_on" \
        'BEGIN {printf "medians: without the bridge %s ms, with it %s ms: %+.1f%%\n", a, b, (b / a - 1) * 100}'
}
if [[ -n ${session-} ]]; then
    session
    exit
fi

for tool in xvfb-run dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" > /dev/null || { echo "bridge_cost: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nothing of the caller's session: its buses, its settings, its runtime folder.
source "$(dirname "$(realpath "$0")")/../tests/support/private_session.sh"
private_session "$work"
export QT_QPA_PLATFORM=xcb

xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$(realpath "$0")" --session "$game" "$pairs"
