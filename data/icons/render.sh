#!/usr/bin/env bash
# Renders the PNG icons from the SVG master: 32 px in 16 colours for the window, 48 px for menus.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rsvg-convert -w 32 -h 32 trivonnes.svg -o "$tmp/32.png"
convert "$tmp/32.png" +dither -colors 16 -strip PNG8:trivonnes-32.png

rsvg-convert -w 48 -h 48 trivonnes.svg -o "$tmp/48.png"
convert "$tmp/48.png" -strip trivonnes-48.png
