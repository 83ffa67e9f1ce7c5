#!/usr/bin/env bash
# Validates the staged desktop entry and AppStream data, and checks that what they name is installed.
set -euo pipefail
stage=$1 version=$2 program=${3:-}
id=org.trivonnes.trivonnes
share=$stage/usr/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
key() { sed -n "s/^$1=//p" "$desktop"; }

# Warnings and hints count as failures too.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[[ -z $out ]] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

icon=$(key Icon)
[[ $icon == "$id" ]] || fail "Icon=$icon"
for size in 32 48; do
    png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
    [[ -f $png ]] || fail "missing $png"
    [[ $(identify -format %wx%h "$png") == "${size}x${size}" ]] || fail "$png is not ${size}x${size}"
done
colours=$(identify -format %k "$share/icons/hicolor/32x32/apps/$icon.png")
((colours <= 16)) || fail "the 32 px icon has $colours colours"
[[ -f $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "missing scalable icon"

if [[ -n $program ]]; then
    [[ $(key Exec) == "$program" ]] || fail "Exec=$(key Exec), expected $program"
    [[ -x $stage/usr/bin/$program ]] || fail "$program is not installed in bin"
    grep -q "<binary>$program</binary>" "$metainfo" || fail "metainfo does not provide $program"
fi
echo "metadata of $id: OK"
