#!/usr/bin/env bash
# script/bootstrap reads the Build-Depends of debian/control as Debian's own dpkg-checkbuilddeps
# does: with no package installed (an empty dpkg database), its --dry-run lists the first
# alternative of every relation that dpkg-checkbuilddeps finds unmet, in the same order, then
# the tools that the script names itself; with --run, the build profile nocheck is active. Both
# the project's debian/control and a fixture with versions, alternatives, architectures, build
# profiles, a comment and the other fields a control file may hold.
set -euo pipefail
checkout=$1
name=packaging_bootstrap
# On standard error, so that it shows from a command substitution too.
fail() {
    echo "$name: $*" >&2
    exit 1
}
command -v dpkg-checkbuilddeps > /dev/null ||
    { echo "$name: dpkg-checkbuilddeps (dpkg-dev) is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An empty dpkg database, read by dpkg-query in the script and by dpkg-checkbuilddeps.
mkdir "$work/admin"
touch "$work/admin/status"
export DPKG_ADMINDIR=$work/admin

# A copy of the script beside the given control file: prints what its dry run lists.
dry_run() {
    local tree=$work/tree
    rm -rf "$tree"
    mkdir -p "$tree/script" "$tree/debian"
    cp "$checkout/script/bootstrap" "$tree/script/"
    cp "$1" "$tree/debian/control"
    "$tree/script/bootstrap" --dry-run "${@:2}"
}
# The first alternatives of the relations that dpkg-checkbuilddeps finds unmet, one a line, the
# package that provides debhelper-compat in its place. build-essential, which every package
# build needs without naming it and dpkg-checkbuilddeps adds first, is one of the script's own.
unmet() {
    local said
    said=$(dpkg-checkbuilddeps --admindir="$work/admin" "$@" 2>&1) && return 0
    [[ $said == *"Unmet build dependencies: "* ]] || fail "dpkg-checkbuilddeps $*: $said"
    # "a (>= 1) b:native | c d": versions, architecture qualifiers and later alternatives out.
    sed 's/.*Unmet build dependencies: //; s/ ([^)]*)//g; s/ | [^ ]*//g; s/:[a-z]*//g' \
        <<< "$said" | tr ' ' '\n' | sed '/^build-essential$/d; s/^debhelper-compat$/debhelper/'
}

printf 'Source: nothing\n' > "$work/none"
architecture=$(dpkg --print-architecture)
other=s390x
[[ $architecture != "$other" ]] || other=amd64
cat > "$work/fixture" << END
Source: fixture
# A comment line.
Build-Depends: debhelper-compat (= 13), fixture-versioned (>= 2:1.0~rc1),
 fixture-first | fixture-second, fixture-native:native,
 fixture-here [$architecture], fixture-not-here [!$architecture], fixture-there [$other],
 fixture-tests <!nocheck>, fixture-stage <stage1>, fixture-either <!nocheck> <stage1>
Build-Depends-Arch: fixture-arch
Build-Depends-Indep: fixture-indep
Build-Conflicts: fixture-conflict
Standards-Version: 4.6.2

Package: fixture
Architecture: any
Depends: fixture-depends
END

for control in "$checkout/debian/control" "$work/fixture"; do
    for mode in --test --run; do
        profiles=()
        [[ $mode == --run ]] && profiles=(-P nocheck)
        expected=$(unmet "${profiles[@]}" "$control" && dry_run "$work/none" "$mode")
        listed=$(dry_run "$control" "$mode")
        [[ $listed == "$expected" ]] ||
            fail "$control, $mode: listed $(echo $listed), while dpkg-checkbuilddeps and the" \
                "script's own tools give $(echo $expected)"
    done
done
echo "$name: OK"
