#!/usr/bin/env bash
# Renders the hicolor PNG icons (needs ImageMagick): the 16-pixel one from its
# own drawing for that size (dotwise-16.xpm), the others from dotwise.svg.
# The PNGs are committed, so building the program does not need this.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p icons/16x16
convert dotwise-16.xpm PNG32:icons/16x16/dotwise.png
for n in 32 48 64 128 256; do
  mkdir -p "icons/${n}x${n}"
  convert -background none dotwise.svg -resize "${n}x${n}" "icons/${n}x${n}/dotwise.png"
done
