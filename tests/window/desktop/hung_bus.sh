#!/usr/bin/env bash
# Runs the screen reader status test against session buses of its own that hang: a bus daemon
# stopped with SIGSTOP once the test has connected to it, the same stopped before the test
# starts, and a socket that takes connections and never speaks.
# Usage: hung_bus.sh TEST_PROGRAM
set -euo pipefail
name=screen_reader_status_hung_bus
test=$1
for tool in dbus-daemon /usr/bin/python3; do
    command -v "$tool" > /dev/null || { echo "$name: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -CONT "$pid" 2> /dev/null || true; kill "$pid" 2> /dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$name: $*"; exit 1; }
source "$(dirname "$0")/../../support/private_session.sh"
private_session "$work"
wait_for() { for ((i = 0; i < 100; i++)); do [[ -s $1 || -S $1 ]] && return 0; sleep 0.1; done; return 1; }

dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-address=3 3> "$work/address" &
bus=$!
pids+=("$bus")
wait_for "$work/address" || fail "the bus did not start within 10 s"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"

STOPPED_BUS_PID=$bus "$test" stoppedBus
kill -STOP "$bus"
"$test" silentBus
kill -CONT "$bus"

# The same at an abstract socket address.
rm -f "$work/address"
abstract="unix:abstract=$(basename "$work")-bus"
dbus-daemon --session --nofork --address="$abstract" --print-address=3 3> "$work/address" &
pids+=($!)
wait_for "$work/address" || fail "the abstract bus did not start within 10 s"
kill -STOP $!
DBUS_SESSION_BUS_ADDRESS="$abstract" "$test" silentBus

# A socket that is listened on and never accepted from: the kernel takes the connections.
/usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
time.sleep(600)' "$work/silent" &
pids+=($!)
wait_for "$work/silent" || fail "the silent socket was not made within 10 s"
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/silent" "$test" silentBus
echo "$name: passed"
