#!/usr/bin/env bash
# Builds the source package in the checkout as it stands, build folders and all, into
# build-source/ inside it, and checks it: it holds exactly the checkout's own files (those git
# tracks or would, as script/package copies them) but git's own, which dpkg-source always leaves
# out, lintian finds nothing to say of it even at its
# most pedantic, and the checkout is left as it was.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/../.." && pwd -P)
out=$checkout/build-source
name=packaging_source
fail() {
    echo "$name: $*"
    exit 1
}
for tool in dpkg-source lintian git; do
    command -v "$tool" > /dev/null || { echo "$name: $tool is missing"; exit 77; }
done
cd "$checkout"
before=$(git status --porcelain)
rm -rf "$out"
mkdir -p "$out"
# dpkg-source writes the package into the folder it runs in.
(cd "$out" && dpkg-source -b "$checkout") > "$out/dpkg-source.log" 2>&1 ||
    fail "dpkg-source failed: $(cat "$out/dpkg-source.log")"
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
dsc=$out/trivonnes_$version.dsc
tarball=$out/trivonnes_$version.tar.xz
[[ -f $dsc && -f $tarball ]] || fail "no $(basename "$dsc") and $(basename "$tarball")"

# The tarball's files, less the folder they sit in, against the checkout's.
packed=$(tar -tf "$tarball" | sed '/\/$/d; s|^[^/]*/||' | sort)
own=$(git ls-files --cached --others --exclude-standard |
    while IFS= read -r file; do if [[ -e $file ]]; then echo "$file"; fi; done |
    grep -Ev '(^|/)\.git(ignore|attributes|modules)$' | sort)
[[ $packed == "$own" ]] ||
    fail "the source package differs from the checkout's files:$(diff <(echo "$own") <(echo "$packed"))"

tags=$(lintian -I -E --pedantic "$dsc" 2> "$out/lintian.err") ||
    fail "lintian failed: $tags $(cat "$out/lintian.err")"
[[ -z $tags ]] || fail "lintian: $tags"

after=$(git status --porcelain)
[[ $after == "$before" ]] || fail "the checkout changed:$(diff <(echo "$before") <(echo "$after"))"
echo "$name: $(basename "$dsc") OK, $(wc -l <<< "$packed") files, $(stat -c %s "$tarball") bytes"
