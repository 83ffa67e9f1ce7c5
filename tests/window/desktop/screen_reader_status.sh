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
source "$(dirname "$0")/../../support/private_session.sh"
private_session "$work"
dbus-run-session -- "$@"
