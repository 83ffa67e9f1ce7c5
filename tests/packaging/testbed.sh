#!/usr/bin/env bash
# Runs as root inside a fresh Debian root (script/autopkgtest makes it), as Debian's testbeds run
# debian/tests: installs the package from DEB by apt with its Depends only and checks that its
# program finds its libraries; installs each test's Depends from SOURCE/debian/tests/control and
# runs the test from SOURCE as an ordinary user, failing on a non-zero status, or on anything
# written to standard error unless allow-stderr; then purges the package and checks that nothing
# of it is left.
set -euo pipefail
source=$1 deb=$2
say() { echo "testbed: $*"; }
fail() {
    echo "testbed: FAIL: $*"
    exit 1
}
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
apt() {
    apt-get -y -q -o APT::Install-Recommends=false "$@" > /tmp/apt.log 2>&1 ||
        fail "apt-get $*: $(tail -n 20 /tmp/apt.log)"
}
installed() { dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'; }

before=$(installed)
apt install "$deb"
say "installed $(basename "$deb") with its Depends only: $(($(installed) - before)) packages"
program=/usr/games/trivonnes
missing=$(ldd "$program" | grep 'not found' || true)
[[ -z $missing ]] || fail "$program lacks libraries: $missing"
files=$(dpkg -L trivonnes)

# One line a test: Tests|Depends|Restrictions, continuation lines joined.
stanzas=$(awk '
    function flush() { if (tests != "") print tests "|" depends "|" restrictions; tests = depends = restrictions = ""; field = "" }
    /^[[:space:]]*$/ { flush(); next }
    /^[[:space:]]/ { sub(/^[[:space:]]+/, " "); if (field == "Tests") tests = tests $0;
                     else if (field == "Depends") depends = depends $0;
                     else if (field == "Restrictions") restrictions = restrictions $0; next }
    { field = $1; sub(/:$/, "", field); sub(/^[^:]*:[[:space:]]*/, "");
      if (field == "Tests") tests = $0; else if (field == "Depends") depends = $0;
      else if (field == "Restrictions") restrictions = $0 }
    END { flush() }' "$source/debian/tests/control")
[[ -n $stanzas ]] || fail "no test in debian/tests/control"

useradd --create-home --shell /bin/bash tester
while IFS='|' read -r tests depends restrictions; do
    # "@" stands for the source's binary packages, which are installed already.
    depends=$(sed 's/\(^\|,\)[[:space:]]*@[[:space:]]*\(,\|$\)/\1/; s/,[[:space:]]*$//' <<< "$depends")
    [[ -z ${depends//[[:space:],]/} ]] || apt satisfy "$depends"
    if [[ -n ${TRIVONNES_TESTBED_BREAK:-} ]]; then
        dpkg --remove --force-depends "$TRIVONNES_TESTBED_BREAK" > /dev/null 2>&1 ||
            fail "could not remove $TRIVONNES_TESTBED_BREAK"
        say "removed $TRIVONNES_TESTBED_BREAK by force"
    fi
    for test in $tests; do
        tmp=$(mktemp -d)
        user=(setpriv --reuid=tester --regid=tester --init-groups)
        home=/home/tester
        if [[ $restrictions == *needs-root* ]]; then
            user=() home=/root
        else
            chown tester: "$tmp"
        fi
        status=0
        (cd "$source" && "${user[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games \
            HOME="$home" LC_ALL=C.UTF-8 AUTOPKGTEST_TMP="$tmp" ADTTMP="$tmp" \
            "debian/tests/$test" > /tmp/test.out 2> /tmp/test.err) || status=$?
        sed 's/^/testbed:   /' /tmp/test.out
        sed 's/^/testbed:   stderr: /' /tmp/test.err
        [[ $status -eq 0 ]] || fail "$test: exit status $status"
        [[ ! -s /tmp/test.err || $restrictions == *allow-stderr* ]] || fail "$test: wrote to standard error"
        say "$test: PASS"
        rm -rf "$tmp"
    done
done <<< "$stanzas"

apt purge trivonnes
[[ $(dpkg-query -W -f='${db:Status-Abbrev}' trivonnes 2> /dev/null) =~ ^(un)?[[:space:]]*$ ]] ||
    fail "dpkg still knows trivonnes after the purge"
left=$(while IFS= read -r path; do
    if [[ -e $path && ! -d $path ]] || [[ $path == /usr/share/doc/trivonnes && -e $path ]]; then
        echo "$path"
    fi
done <<< "$files"
find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /srv/testbed \) \
    -prune -o -name '*trivonnes*' -print)
[[ -z $left ]] || fail "left after the purge: $left"
say "purged, nothing left"
