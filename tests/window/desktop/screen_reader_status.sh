#!/usr/bin/env bash
# Runs the screen reader status test on a private D-Bus session, where the AT-SPI bus launcher
# starts by D-Bus activation as on a desktop, its settings kept in a scratch folder.
set -euo pipefail
name=screen_reader_status_test
command -v dbus-run-session > /dev/null || { echo "$name: dbus-run-session is missing"; exit 77; }
[[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]] ||
    { echo "$name: at-spi2-core is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
dbus-run-session -- "$@"
