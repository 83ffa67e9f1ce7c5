#!/usr/bin/env bash
# Runs as root inside a fresh Debian root (script/autopkgtest makes it). First the package from
# DEB alone, installed by apt with its Depends only: its program must find its libraries and
# report the package's version. Then Debian's own autopkgtest, installed in the root, runs the
# tests of SOURCE/debian/tests there (-- null: this root is the testbed) as an ordinary user.
# Last the package is purged, and nothing of it may be left.
set -euo pipefail
source=$1 deb=$2
say() { echo "testbed: $*"; }
fail() {
    echo "testbed: FAIL: $*"
    exit 1
}
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
logs=$(mktemp -d)
apt() {
    apt-get -y -q -o APT::Install-Recommends=false "$@" > "$logs/apt.log" 2>&1 ||
        fail "apt-get $*: $(tail -n 20 "$logs/apt.log")"
}
installed() { dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'; }

before=$(installed)
apt install "$deb"
say "installed $(basename "$deb") with its Depends only: $(($(installed) - before)) packages"
program=/usr/games/trivonnes
missing=$(ldd "$program" | grep 'not found' || true)
[[ -z $missing ]] || fail "$program lacks libraries: $missing"
version=$(dpkg-query -W -f='${Version}' trivonnes)
said=$(env -u DISPLAY "$program" --version 2>&1) || fail "$program --version: $said"
[[ $said == "trivonnes ${version%+b[0-9]*}" ]] || fail "$program says '$said', the package is $version"
files=$(dpkg -L trivonnes)

apt install autopkgtest
useradd --create-home tester
# To see the tests fail: the shared libraries of that package deleted, which apt cannot see.
if [[ -n ${TRIVONNES_TESTBED_BREAK:-} ]]; then
    dpkg -L "$TRIVONNES_TESTBED_BREAK" | grep '\.so' | xargs rm -f
    say "deleted the libraries of $TRIVONNES_TESTBED_BREAK"
fi
status=0
autopkgtest --user tester "$deb" "$source/" -- null > "$logs/autopkgtest.log" 2>&1 || status=$?
# The checks' own lines, and autopkgtest's summary.
sed -n '/^packaging_/p; /@@@@ summary/,/^autopkgtest \[/{/^autopkgtest \[/!p}' "$logs/autopkgtest.log" |
    sed 's/^/testbed:   /'
[[ $status -eq 0 ]] || fail "autopkgtest exited with $status: $(tail -n 30 "$logs/autopkgtest.log")"
say "autopkgtest passed"

apt purge trivonnes
[[ $(dpkg-query -W -f='${db:Status-Abbrev}' trivonnes 2> /dev/null) =~ ^(un)?[[:space:]]*$ ]] ||
    fail "dpkg still knows trivonnes after the purge"
left=$(while IFS= read -r path; do
    if [[ -e $path && ! -d $path ]] || [[ $path == /usr/share/doc/trivonnes && -e $path ]]; then
        echo "$path"
    fi
done <<< "$files"
# Scratch folders, the tests' copy of the sources among them, are not the package's.
find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path "$(dirname "$logs")" \
    -o -path "$(dirname "$source")" \) -prune -o -name '*trivonnes*' -print)
[[ -z $left ]] || fail "left after the purge: $left"
say "purged, nothing left"
