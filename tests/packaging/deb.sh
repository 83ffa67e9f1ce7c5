#!/usr/bin/env bash
# Builds the .deb in a scratch directory and checks its control fields and its exact file list.
set -euo pipefail
cpack=$1 build=$2 scratch=$3 version=$4
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" -G DEB -B "$scratch" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" ||
    fail "cpack: $(cat "$scratch/cpack.log")"
deb=$scratch/trivonnes_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == trivonnes ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ -n $(field Description) ]] || fail "no Description"
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6widgets6; do
    [[ $depends =~ (^|, )"$lib"( |,|$) ]] || fail "Depends lacks $lib: $depends"
done

listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sort)
expected=$(sort <<'LIST'
./usr/bin/trivonnes
./usr/share/applications/org.trivonnes.trivonnes.desktop
./usr/share/doc/trivonnes/copyright
./usr/share/icons/hicolor/32x32/apps/org.trivonnes.trivonnes.png
./usr/share/icons/hicolor/48x48/apps/org.trivonnes.trivonnes.png
./usr/share/icons/hicolor/scalable/apps/org.trivonnes.trivonnes.svg
./usr/share/metainfo/org.trivonnes.trivonnes.metainfo.xml
LIST
)
[[ $files == "$expected" ]] || fail "package contents differ:$(diff <(echo "$expected") <(echo "$files"))"
grep -Eq '^-rwxr-xr-x .* \./usr/bin/trivonnes$' <<<"$listing" || fail "trivonnes is not executable"
echo "$(basename "$deb"): OK, Depends: $depends"
