#!/usr/bin/env bash
# The built program answers its command line on a terminal without a display: help and version
# on standard output with status 0, an unknown option in one line on standard error with status
# 2, however long or many the arguments. Opening a window there would abort, so these statuses
# also show that none was opened.
set -euo pipefail
program=$1 version=$2
name=command_line_program
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$name: $*"; exit 1; }

# Runs the program with the given arguments: sets status, out and err.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" \
        > "$work/out" 2> "$work/err" || status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}

run --help
[[ $status == 0 && -z $err && $out == "Utilisation : "*"Options :"*"--version"* ]] ||
    fail "--help: status $status, out '$out', err '$err'"
run --version
[[ $status == 0 && -z $err && $out == "trivonnes $version" ]] ||
    fail "--version: status $status, out '$out', err '$err'"
run --bogus
[[ $status == 2 && -z $out && $err == "trivonnes : option inconnue « bogus »." ]] ||
    fail "--bogus: status $status, out '$out', err '$err'"
[[ $(wc -l < "$work/err") == 1 ]] || fail "--bogus: more than one line on standard error"

# A 100 kB argument, then 100,000 unknown options: one short line each.
forty=$(printf 'a%.0s' {1..40})
run "$forty$(head -c 100000 /dev/zero | tr '\0' b)"
[[ $status == 2 && -z $out && $err == "trivonnes : argument inattendu « $forty… »." ]] ||
    fail "a 100 kB argument: status $status, out '$out', err '${err:0:200}'"
mapfile -t options < <(seq -f '-o%g' 100000)
run "${options[@]}"
[[ $status == 2 && -z $out && $err == "trivonnes : options inconnues : o1, o2, o3 et 99997 autres." ]] ||
    fail "100,000 unknown options: status $status, out '$out', err '${err:0:200}'"
[[ $(wc -l < "$work/err") == 1 ]] || fail "100,000 unknown options: more than one line on standard error"
echo "$name: OK"
