#!/bin/sh
# Runs a command on the first processor this one may use, and on no other.
set -eu
cpu=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*\([0-9]*\).*/\1/p' /proc/self/status)
exec taskset -c "$cpu" "$@"
