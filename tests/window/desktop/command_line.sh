#!/usr/bin/env bash
# The built program answers its command line on a terminal without a display: help and version
# on standard output with status 0, an unknown option in one line on standard error with status
# 2. There X is chosen as Qt's platform, on which no window can open, so these statuses also show
# that none was tried. Left to choose the platform itself, or with X chosen, the program says in
# one line that it has no display and ends with status 1.
set -euo pipefail
# The texts compared are UTF-8, whatever the caller's locale: a package build may have none.
export LC_ALL=C.UTF-8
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

# No display set, then one that nothing serves, one that cannot be read, and one named on the
# command line, each with the platform left to the program and with X chosen: Xvfb in these
# tests takes the lowest free number.
cannot="la fenêtre du jeu ne peut pas s'ouvrir."
none="aucun affichage n'est défini (variable DISPLAY vide), $cannot"
unreachable() { echo "impossible de joindre l'affichage «$nbsp$1$nbsp», $cannot"; }
for platform in "" xcb; do
    while IFS='|' read -r display arguments said; do
        read -ra words <<< "$arguments"
        run ${platform:+QT_QPA_PLATFORM=$platform} ${display:+DISPLAY=$display} -- "${words[@]}" \
            < /dev/null
        [[ $status == 1 && -z $out && $err == "trivonnes$nbsp: $said" ]] ||
            fail "platform '$platform', DISPLAY '$display', arguments '$arguments':" \
                "status $status, out '$out', err '$err'"
    done << EOF
||$none
:29999||$(unreachable :29999)
garbage:::||$(unreachable garbage:::)
|-display :29998|$(unreachable :29998)
EOF
done
# "--display=VALUE" read as "-display VALUE"; a display's name quoted short and on one line; a
# platform that Qt has no plugin for, named by the option or the variable, in French, not Qt's
# abort.
run QT_QPA_PLATFORM=xcb DISPLAY=:29999 -- --display=:29998
[[ $status == 1 && -z $out && $err == "trivonnes$nbsp: $(unreachable :29998)" ]] ||
    fail "--display=:29998: status $status, out '$out', err '$err'"
run QT_QPA_PLATFORM=xcb "DISPLAY="$'\e[2J:1\n'"$(head -c 10000 /dev/zero | tr '\0' x)" --
[[ $status == 1 && -z $out &&
    $err == "trivonnes$nbsp: $(unreachable "?[2J:1?$(printf 'x%.0s' {1..33})…")" ]] ||
    fail "a display with an escape, a line break and 10 kB: status $status, err '${err:0:200}'"
unknown="plateforme Qt «${nbsp}foo$nbsp» inconnue (option -platform ou variable QT_QPA_PLATFORM), $cannot"
run -- -platform foo
[[ $status == 1 && -z $out && $err == "trivonnes$nbsp: $unknown" ]] ||
    fail "-platform foo: status $status, out '$out', err '$err'"
run QT_QPA_PLATFORM=foo --
[[ $status == 1 && -z $out && $err == "trivonnes$nbsp: $unknown" ]] ||
    fail "QT_QPA_PLATFORM=foo: status $status, out '$out', err '$err'"
echo "$name: OK"
