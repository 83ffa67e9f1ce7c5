#!/usr/bin/env bash
# Validates the desktop entry and AppStream data installed under ROOT at PREFIX, and checks that
# what they name is installed: the program the entry starts and the icons.
set -euo pipefail
root=$1 prefix=$2 version=$3
name=packaging_metadata
id=org.trivonnes.trivonnes
share=$root$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
fail() {
    echo "$name: $*"
    exit 1
}
for tool in desktop-file-validate appstreamcli identify; do
    command -v "$tool" > /dev/null || { echo "$name: $tool is missing"; exit 77; }
done
key() { sed -n "s/^$1=//p" "$desktop"; }

# Warnings and hints count as failures too.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[[ -z $out ]] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $out"

grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

exec=$(key Exec)
[[ $exec == /* && -x $root$exec ]] || fail "Exec=$exec is not an installed program"
grep -q "<binary>$(basename "$exec")</binary>" "$metainfo" ||
    fail "metainfo does not provide $(basename "$exec")"

icon=$(key Icon)
[[ $icon == "$id" ]] || fail "Icon=$icon"
for size in 32 48; do
    png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
    [[ -f $png ]] || fail "missing $png"
    [[ $(identify -format %wx%h "$png") == "${size}x${size}" ]] ||
        fail "$png is not ${size}x${size}"
done
colours=$(identify -format %k "$share/icons/hicolor/32x32/apps/$icon.png")
((colours <= 16)) || fail "the 32 px icon has $colours colours"
[[ -f $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "missing scalable icon"
echo "$name: $id OK, Exec=$exec"
