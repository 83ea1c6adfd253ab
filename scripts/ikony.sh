#!/usr/bin/env bash
# Draws the PNG sizes of the icons in pulpit/ikony/ from their SVG pictures
# (scalable/), for the hicolor theme. Run by hand after an SVG changes; it
# needs rsvg-convert (Debian's librsvg2-bin), which the build does not.
set -euo pipefail
cd "$(dirname "$0")/../pulpit/ikony"
for rozmiar in 16 24 32 48 64 128 256; do
  for rodzaj in apps mimetypes; do
    mkdir -p "${rozmiar}x${rozmiar}/$rodzaj"
    for svg in scalable/"$rodzaj"/*.svg; do
      rsvg-convert -w "$rozmiar" -h "$rozmiar" "$svg" -o "${rozmiar}x${rozmiar}/$rodzaj/$(basename "$svg" .svg).png"
    done
  done
done
