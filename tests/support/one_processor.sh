#!/bin/sh
# Runs a command on one processor, and on no other: the one this script was started on, which the
# system chose as the least busy of those this process may use.
set -eu
cpu=$(awk '{ print $39 }' /proc/self/stat)
exec taskset -c "$cpu" "$@"
