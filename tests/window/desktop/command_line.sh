#!/usr/bin/env bash
# The built program answers its command line on a terminal without a display: help and version
# on standard output with status 0, an unknown option in one line on standard error with status
# 2. There Qt's own platform is chosen, and opening a window would abort, so these statuses also
# show that none was opened. Left to choose the platform itself, the program says in one line
# that it has no display and ends with status 1.
set -euo pipefail
program=$1 version=$2
name=command_line_program
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$name: $*"; exit 1; }

# Runs the program with the environment's changes given first, then "--", then the arguments:
# sets status, out and err.
run() {
    local changes=()
    while [[ $1 != -- ]]; do changes+=("$1"); shift; done
    shift
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${changes[@]}" "$program" "$@" \
        > "$work/out" 2> "$work/err" || status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
    [[ $status == 0 || $(wc -l < "$work/err") == 1 ]] ||
        fail "$*: not one line on standard error: '$err'"
}
nbsp=$'\u00a0'

run QT_QPA_PLATFORM=xcb -- --help
[[ $status == 0 && -z $err && $out == "Utilisation$nbsp: "*"Options$nbsp:"*"--version"* ]] ||
    fail "--help: status $status, out '$out', err '$err'"
run QT_QPA_PLATFORM=xcb -- --version
[[ $status == 0 && -z $err && $out == "trivonnes $version" ]] ||
    fail "--version: status $status, out '$out', err '$err'"
run QT_QPA_PLATFORM=xcb -- --bogus
[[ $status == 2 && -z $out && $err == "trivonnes$nbsp: option inconnue «${nbsp}bogus$nbsp»." ]] ||
    fail "--bogus: status $status, out '$out', err '$err'"

# A 100 kB argument, then 100,000 unknown options: one short line each.
forty=$(printf 'a%.0s' {1..40})
run QT_QPA_PLATFORM=xcb -- "$forty$(head -c 100000 /dev/zero | tr '\0' b)"
[[ $status == 2 && -z $out &&
    $err == "trivonnes$nbsp: argument inattendu «$nbsp$forty…$nbsp»." ]] ||
    fail "a 100 kB argument: status $status, out '$out', err '${err:0:200}'"
mapfile -t options < <(seq -f '-o%g' 100000)
run QT_QPA_PLATFORM=xcb -- "${options[@]}"
[[ $status == 2 && -z $out &&
    $err == "trivonnes$nbsp: options inconnues$nbsp: o1, o2, o3 et 99997 autres." ]] ||
    fail "100,000 unknown options: status $status, out '$out', err '${err:0:200}'"

# No display set, then one that nothing serves: Xvfb in these tests takes the lowest free number.
cannot="la fenêtre du jeu ne peut pas s'ouvrir."
run --
[[ $status == 1 && -z $out &&
    $err == "trivonnes$nbsp: aucun affichage n'est défini (variable DISPLAY vide), $cannot" ]] ||
    fail "no display: status $status, out '$out', err '$err'"
run DISPLAY=:29999 --
[[ $status == 1 && -z $out &&
    $err == "trivonnes$nbsp: impossible de joindre l'affichage «$nbsp:29999$nbsp», $cannot" ]] ||
    fail "DISPLAY=:29999: status $status, out '$out', err '$err'"
echo "$name: OK"
