#!/usr/bin/env bash
# Renders the hicolor PNG icons from dotwise.svg (needs ImageMagick); the
# PNGs are committed, so building the program does not need this.
set -euo pipefail
cd "$(dirname "$0")"
for n in 16 32 48 64 128 256; do
  mkdir -p "icons/${n}x${n}"
  convert -background none dotwise.svg -resize "${n}x${n}" "icons/${n}x${n}/dotwise.png"
done
