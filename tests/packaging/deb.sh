#!/usr/bin/env bash
# Checks a package made by script/package, given the .deb beside its .changes: lintian finds
# nothing to say of either, even at its most pedantic; the control fields, the Depends line and
# the exact file list; and, unpacked, the desktop entry, AppStream data and icons validate and
# the program that the entry names starts.
set -euo pipefail
deb=$1
changes=${deb%.deb}.changes
here=$(cd "$(dirname "$0")" && pwd)
name=packaging_deb
fail() {
    echo "$name: $*"
    exit 1
}
for tool in lintian dpkg-deb; do
    command -v "$tool" > /dev/null || { echo "$name: $tool is missing"; exit 77; }
done
[[ -f $deb && -f $changes ]] || fail "no $deb beside $changes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Any tag fails, informational and pedantic ones included. lintian writes its tags on standard
# output; standard error has at most its notice on running as root.
tags=$(lintian -I -E --pedantic "$deb" "$changes" 2> "$work/lintian.err") ||
    fail "lintian failed: $tags $(cat "$work/lintian.err")"
[[ -z $tags ]] || fail "lintian: $tags"

field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^Version: //p' "$changes")
[[ $(field Package) == trivonnes ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version), .changes: $version"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ -n $(field Description) ]] || fail "no Description"
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 libcanberra0 \
    sound-theme-freedesktop; do
    [[ $depends =~ (^|, )"$lib"( |,|$) ]] || fail "Depends lacks $lib: $depends"
done
[[ ! $depends =~ -dev([ ,]|$) ]] || fail "Depends names a development package: $depends"

listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<< "$listing" | sort)
expected=$(sort << 'LIST'
./usr/games/trivonnes
./usr/share/applications/org.trivonnes.trivonnes.desktop
./usr/share/doc/trivonnes/changelog.gz
./usr/share/doc/trivonnes/copyright
./usr/share/icons/hicolor/32x32/apps/org.trivonnes.trivonnes.png
./usr/share/icons/hicolor/48x48/apps/org.trivonnes.trivonnes.png
./usr/share/icons/hicolor/scalable/apps/org.trivonnes.trivonnes.svg
./usr/share/lintian/overrides/trivonnes
./usr/share/man/fr/man6/trivonnes.6.gz
./usr/share/man/man6/trivonnes.6.gz
./usr/share/metainfo/org.trivonnes.trivonnes.metainfo.xml
LIST
)
# A binary-only rebuild's changelog entry goes into a file of its own, named after the
# architecture.
if [[ $version =~ \+b[0-9]+$ ]]; then
    expected=$(sort <<< "$expected
./usr/share/doc/trivonnes/changelog.$(field Architecture).gz")
fi
[[ $files == "$expected" ]] ||
    fail "package contents differ:$(diff <(echo "$expected") <(echo "$files"))"
grep -Eq '^-rwxr-xr-x .* \./usr/games/trivonnes$' <<< "$listing" ||
    fail "trivonnes is not executable"

# What it installs, unpacked into a scratch folder. Its program and AppStream data give the
# package's version, less what a binary-only rebuild adds.
dpkg-deb -x "$deb" "$work/root"
source_version=${version%+b[0-9]*}
said=$(env -u DISPLAY "$work/root/usr/games/trivonnes" --version)
[[ $said == "trivonnes $source_version" ]] || fail "the program says '$said', the package is at $version"
bash "$here/metadata.sh" "$work/root" /usr "$source_version"
bash "$here/start.sh" "$work/root" /usr
echo "$name: $(basename "$deb") OK, $(stat -c %s "$deb") bytes, Depends: $depends"
