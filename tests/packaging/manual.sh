#!/usr/bin/env bash
# The English and French manual pages format without a warning from man, as lintian asks, and
# each names every option that the program's --help lists. In the French page, at every width
# from 60 to 120 columns, the no-break spaces before « : ; ! ? » and inside « » keep their width
# when a line is justified, and never end or start a line.
set -euo pipefail
# The texts compared are UTF-8, whatever the caller's locale: a package build may have none.
export LC_ALL=C.UTF-8
doc=$1 program=$2
name=packaging_manual
fail() {
    echo "$name: $*"
    exit 1
}
command -v man > /dev/null || { echo "$name: man is missing"; exit 77; }

help=$(env -u DISPLAY "$program" --help)
mapfile -t options < <(sed -n 's/^  \(-[^ ]*, --[^ ]*\) .*/\1/p' <<< "$help")
((${#options[@]} >= 2)) || fail "no options found in --help: $help"
for page in "$doc/trivonnes.6" "$doc/trivonnes.fr.6"; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 > /dev/null)
    [[ -z $warnings ]] || fail "$page: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page")
    for option in "${options[@]}"; do
        grep -qF -- "$option" <<< "$text" || fail "$page does not describe $option"
    done
done
widths=(60 120)
for ((width = widths[0]; width <= widths[1]; width++)); do
    text=$(LC_ALL=C.UTF-8 MANWIDTH=$width man -E UTF-8 -l "$doc/trivonnes.fr.6")
    if wrong=$(grep -nE '« {2}| {2}[»:;!?]|^ *[»:;!?]|«$' <<< "$text"); then
        fail "trivonnes.fr.6 at $width columns, a no-break space widened or broken: $wrong"
    fi
done
echo "$name: OK, ${options[*]}, French spaces at ${widths[0]} to ${widths[1]} columns"
