#!/usr/bin/env bash
# The real program heard through AT-SPI, as a screen reader hears it: a private D-Bus session
# on a private Xvfb server, the client in screen_reader.py, or in the client named after the
# program, given the arguments after it.
set -euo pipefail
program=$1
client=${2:-screen_reader.py}

name=${client%.py}
tools=(dbus-run-session /usr/bin/python3)
source "$(dirname "$0")/xvfb.sh"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    2> /dev/null || { echo "$name: the Atspi module of python3-gi is missing"; exit 77; }
[[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]] ||
    { echo "$name: at-spi2-core is missing"; exit 77; }

# A session of its own: nothing of the caller's buses, a fresh runtime folder.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export work
status=0
# -B: no bytecode beside the clients in the source tree, which the source package would take.
dbus-run-session -- /usr/bin/python3 -B "$(dirname "$0")/$client" "$program" "${@:3}" || status=$?
if [[ $status -ne 0 ]]; then
    echo "$name: the program said:"
    cat "$work/program.log"
fi
exit "$status"
