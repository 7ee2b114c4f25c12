#!/usr/bin/env bash
# The real window: a new player's first screen shows the demo; a click on its button through the
# window advances the bar; the screenshot shows it.
set -u
bin="$1"
scratch="$2/window_demo"
rm -rf "$scratch"; mkdir -p "$scratch"
. "$(dirname "$0")/lib.sh"
fail=0
shot="$scratch/after_click.png"

start_game "$scratch/game.txt" --frames 480 --data-dir "$scratch/data" --seed 3 --screenshot "$shot"
wait_for_line "$scratch/data/logs/nailsalon.log" "stateId = Play" 90 || fail=1
sleep 1
# The pink "Tap me" button: centre (270, 750) of the 540x960 window.
click_at 270 750
wait_for_exit 120 || fail=1

if [ ! -s "$shot" ]; then
  echo "FAIL: no screenshot"; cat "$scratch/game.txt"; exit 1
fi
colours=$(colour_count "$shot")
[ "$colours" -gt 500 ] || { echo "FAIL: the picture looks blank ($colours colours)"; fail=1; }
pixel_near "$shot" 270 750 245 150 186 || { echo "FAIL: the button is not pink: $(pixel "$shot" 270 750)"; fail=1; }
# One tap fills the first eighth of the bar (x 90..135 at y 645) with mint; the rest stays pale.
pixel_near "$shot" 100 645 118 214 190 40 || { echo "FAIL: the bar did not fill: $(pixel "$shot" 100 645)"; fail=1; }
pixel_near "$shot" 400 645 236 225 246 || { echo "FAIL: the bar filled too far: $(pixel "$shot" 400 645)"; fail=1; }
# The lit nail above the card: pink with white dots and shading, never black or one flat fill.
region_looks "$shot" "the nail" 240 380 50 50 200-255 85-195 115-215 || fail=1
spread=$(region_spread "$shot" 240 380 50 50)
[ "$spread" -ge 15 ] || { echo "FAIL: the nail shows no dots or shading (spread $spread)"; fail=1; }
[ $fail -eq 0 ] && echo "window demo: all checks passed ($shot)"
exit $fail
