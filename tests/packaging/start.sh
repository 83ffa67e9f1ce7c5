#!/usr/bin/env bash
# Starts the program that the desktop entry installed under ROOT at PREFIX names, on a private X
# server, waits for its window and checks its class and icon.
set -euo pipefail
root=$1 prefix=$2
desktop=$root$prefix/share/applications/org.trivonnes.trivonnes.desktop
program=$root$(sed -n 's/^Exec=//p' "$desktop")

name=packaging_start
tools=(xdotool xprop)
source "$(dirname "$0")/../e2e/xvfb.sh"
# As from the desktop's menu: the program chooses Qt's platform itself and finds the display.
unset QT_QPA_PLATFORM

start_program
class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
# Read whole before matching: grep -q leaving early would cut xprop off and fail the pipe.
wm_class=$(xprop -id "$window" WM_CLASS)
[[ $wm_class == *"\"$class\""* ]] || fail "$wm_class does not match StartupWMClass=$class"
icons=$(xprop -id "$window" _NET_WM_ICON)
[[ $icons == *"Icon (32 x 32)"* ]] || fail "the window has no 32x32 icon"
kill -0 "$pid" || fail "$program ended by itself"
echo "$name: window $window of $program OK"
