#!/usr/bin/env bash
# Runs a command with its stack limited to 256 KiB.
set -euo pipefail
ulimit -s 256
exec "$@"
