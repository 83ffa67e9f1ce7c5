#!/usr/bin/env bash
# The storm test on the real X window under Xvfb and Openbox, with Qt's accessibility bridge
# forced on over a private session bus where the AT-SPI bus runs, as a desktop starts it: the
# status that paces games between computers is asked there in the middle of the storm's events.
# Usage: storm_on_x.sh STORM_TEST SEED...
set -euo pipefail
storm_test=$1
shift
name="storm on X"
tools=(openbox dbus-run-session dbus-send)
source "$(dirname "$0")/../e2e/xvfb.sh"
[[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]] ||
    { echo "$name: at-spi2-core is missing"; exit 77; }
source "$(dirname "$0")/../support/private_session.sh"
private_session "$work/session"
XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable --startup "touch $work/openbox-ready" \
    > "$work/openbox.log" 2>&1 &
pids+=($!)
poll 10 test -e "$work/openbox-ready" || fail "Openbox did not start within 10 s: $(cat "$work/openbox.log")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 STORM_ACTIONS=2000
dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress > /dev/null || exit 1
    for seed in "${@:2}"; do STORM_SEED=$seed "$1" || exit 1; done' \
    run "$storm_test" "$@" 2> "$work/session.log" || fail "a storm failed: $(tail -20 "$work/session.log")"
echo "$name: seeds $* passed"
