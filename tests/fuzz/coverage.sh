#!/usr/bin/env bash
# Runs the libFuzzer target with the given options and fails unless it ends well and the
# coverage of its last stats line ("#N DONE cov: C ft: F ...") is above the floor: a fuzzer that
# sees too little of the code is a random-input driver, not a guided one.
set -euo pipefail
floor=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT

status=0
"$@" > "$log" 2>&1 || status=$?
if [[ $status != 0 ]]; then
    cat "$log"
    echo "core_fuzz: exit status $status"
    exit 1
fi
done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE[[:space:]]' "$log" | tail -n 1) || true
[[ -n $done_line ]] || { cat "$log"; echo "core_fuzz: no final stats line"; exit 1; }
cov=$(sed -nE 's/.* cov: ([0-9]+) .*/\1/p' <<< "$done_line")
echo "$done_line"
[[ -n $cov ]] && ((cov > floor)) || { echo "core_fuzz: coverage ${cov:-?} not above $floor"; exit 1; }
