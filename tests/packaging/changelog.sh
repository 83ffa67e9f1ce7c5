#!/usr/bin/env bash
# The build takes its version from the newest entry of debian/changelog: checked on a table of
# changelogs, a binary-only rebuild's and a bump made in the changelog alone among them, against
# what dpkg itself reads from each; then on the project's own changelog.
set -euo pipefail
cmake=$1 module=$2 changelog=$3 version=$4
name=packaging_changelog
fail() {
    echo "$name: $*"
    exit 1
}
command -v dpkg-parsechangelog > /dev/null || { echo "$name: dpkg-parsechangelog is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An entry as dch writes it: VERSION, what follows the urgency on its first line, DATE.
entry() {
    printf 'trivonnes (%s) unstable; urgency=medium%s\n\n  * A change.\n\n' "$1" "$2"
    printf ' -- A Developer <dev@example.org>  %s\n\n' "$3"
}
first="Fri, 18 Dec 2026 12:00:00 +0000"
later="Sat, 2 Jan 2027 09:30:00 +0100"
rebuild="Sun, 3 Jan 2027 10:00:00 +0000"

# Name, the version the build takes or "refused", the releases it lists, the changelog.
cases=(
    "release|1.0.0|1.0.0 2026-12-18|$(entry 1.0.0 "" "$first")"
    "binary-only rebuild|1.0.0|1.0.0 2026-12-18|$(entry 1.0.0+b1 ", binary-only=yes" "$rebuild"
        entry 1.0.0 "" "$first")"
    "bumped in the changelog|1.0.1|1.0.1 2027-01-02,1.0.0 2026-12-18|$(entry 1.0.1 "" "$later"
        entry 1.0.0 "" "$first")"
    "rebuild of a bump|1.0.1|1.0.1 2027-01-02,1.0.0 2026-12-18|$(entry 1.0.1+b2 ", binary-only=yes" "$rebuild"
        entry 1.0.1 "" "$later"; entry 1.0.0 "" "$first")"
    "+b1 not binary-only|refused||$(entry 1.0.0+b1 "" "$rebuild")"
    "binary-only without +bN|refused||$(entry 1.0.1 ", binary-only=yes" "$rebuild")"
    "not MAJOR.MINOR.PATCH|refused||$(entry 1.1~rc1 "" "$later")"
    "another package|refused||$(entry 1.0.0 "" "$first" | sed 's/^trivonnes/other/')"
)
for case in "${cases[@]}"; do
    IFS='|' read -r what expected releases text <<< "$case"
    text=${case#*|*|*|}
    file=$work/changelog
    printf '%s\n' "$text" > "$file"
    status=0
    out=$("$cmake" -DCHANGELOG="$file" -P "$module" 2> "$work/err") || status=$?
    if [[ $expected == refused ]]; then
        [[ $status != 0 ]] || fail "$what: taken as '$out'"
        grep -q 'trivonnes entry\|suffix\|MAJOR.MINOR.PATCH' "$work/err" ||
            fail "$what: refused without saying why: $(cat "$work/err")"
        continue
    fi
    [[ $status == 0 ]] || fail "$what: refused: $(cat "$work/err")"
    got=$(head -1 <<< "$out")
    [[ $got == "$expected" ]] || fail "$what: version '$got', not $expected"
    # dpkg reads the same version, less the suffix it gives a binary-only rebuild.
    dpkg_version=$(dpkg-parsechangelog -l "$file" -S Version)
    [[ $(dpkg-parsechangelog -l "$file" -S Binary-Only 2> /dev/null) != yes ]] ||
        dpkg_version=${dpkg_version%+b*}
    [[ $dpkg_version == "$expected" ]] || fail "$what: dpkg reads $dpkg_version, the build $got"
    got_releases=$(tail -n +2 <<< "$out" | sed 's/.*version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/' |
        paste -sd,)
    [[ $got_releases == "$releases" ]] || fail "$what: releases '$got_releases', not '$releases'"
done

got=$("$cmake" -DCHANGELOG="$changelog" -P "$module" | head -1)
[[ $got == "$version" ]] || fail "debian/changelog gives $got, the build was configured at $version"
echo "$name: ${#cases[@]} changelogs and debian/changelog at $version OK"
