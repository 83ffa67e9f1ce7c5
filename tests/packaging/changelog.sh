#!/usr/bin/env bash
# The newest entry of debian/changelog, which gives the package its version, is the project's
# version, which the program prints.
set -euo pipefail
changelog=$1 version=$2
newest=$(sed -n '1s/^trivonnes (\([^)]*\)) .*/\1/p' "$changelog")
if [[ $newest != "$version" ]]; then
    echo "packaging_changelog: debian/changelog is at '$newest', the project at $version"
    exit 1
fi
echo "packaging_changelog: $version OK"
