#!/usr/bin/env bash
# Renders the game's icon from its own art and writes the hicolor sizes the install lays out:
#   scripts/make_icons.sh BUILD_DIR       (make icons; needs xvfb-run and ImageMagick)
# build/icon_shots draws the polished hand in a square window; the picture gets the rounded
# corners of an application icon and is scaled to desktop/icons/N.png.
set -eu
build="${1:-build}"
root="$(cd "$(dirname "$0")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" "$build/icon_shots" "$work" > "$work/run.txt" 2>&1 \
  || { cat "$work/run.txt"; exit 1; }
convert=/usr/bin/convert
# A rounded square with a small margin, as desktop icons are drawn.
"$convert" -size 512x512 xc:none -fill white -draw "roundrectangle 16,16 495,495 96,96" "$work/mask.png"
"$convert" "$work/icon.png" "$work/mask.png" -alpha off -compose CopyOpacity -composite "$work/rounded.png"
mkdir -p "$root/desktop/icons"
for size in 16 24 32 48 64 128 256; do
  "$convert" "$work/rounded.png" -filter Lanczos -resize "${size}x${size}" -strip \
    -define png:compression-level=9 "$root/desktop/icons/$size.png"
done
echo "icons: wrote desktop/icons/{16,24,32,48,64,128,256}.png"
