#!/usr/bin/env bash
# The real window: a new player's first screen is the first customer's level at the work table,
# with the row of phase dots at the top and the powdering card at the bottom.
set -u
bin="$1"
scratch="$2/window_level"
rm -rf "$scratch"; mkdir -p "$scratch"
. "$(dirname "$0")/lib.sh"
fail=0
shot="$scratch/powdering.png"

start_game "$scratch/game.txt" --frames 240 --data-dir "$scratch/data" --seed 3 --screenshot "$shot"
wait "$GAME_PID" || { echo "FAIL: the game exited with $?"; cat "$scratch/game.txt"; fail=1; }
grep -q "stateId = Powdering" "$scratch/data/logs/nailsalon.log" || { echo "FAIL: the level did not reach powdering"; fail=1; }

if [ ! -s "$shot" ]; then
  echo "FAIL: no screenshot"; cat "$scratch/game.txt"; exit 1
fi
colours=$(colour_count "$shot")
[ "$colours" -gt 500 ] || { echo "FAIL: the picture looks blank ($colours colours)"; fail=1; }
# The powdering card (bottom of the 540x960 window) and the dots card (top) are near white.
pixel_near "$shot" 60 855 255 250 252 20 || { echo "FAIL: no powdering card: $(pixel "$shot" 60 855)"; fail=1; }
pixel_near "$shot" 270 70 255 250 252 20 || { echo "FAIL: no dots card: $(pixel "$shot" 270 70)"; fail=1; }
# The first dot is marked pink: the first of three dots at (220, 95).
pixel_near "$shot" 220 95 245 140 180 40 || { echo "FAIL: the first dot is not marked: $(pixel "$shot" 220 95)"; fail=1; }
[ $fail -eq 0 ] && echo "window level: all checks passed ($shot)"
exit $fail
