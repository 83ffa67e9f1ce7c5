#!/usr/bin/env bash
# Installs the build tree under a fresh staging folder, as a package would, at the configured
# prefix.
set -euo pipefail
cmake=$1 build=$2 stage=$3

rm -rf "$stage"
DESTDIR=$stage "$cmake" --install "$build" > /dev/null
