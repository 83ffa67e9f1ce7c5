#!/usr/bin/env bash
# Installs the build tree under a fresh staging directory, as a package would under /usr.
set -euo pipefail
cmake=$1 build=$2 stage=$3

rm -rf "$stage"
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr
