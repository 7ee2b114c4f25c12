#!/usr/bin/env bash
# The real window: a player at level 5 starts in the salon front; a click on its Play button
# through the window starts the customer's level.
set -u
bin="$1"
scratch="$2/window_hub"
rm -rf "$scratch"; mkdir -p "$scratch"
. "$(dirname "$0")/lib.sh"
fail=0
data="$scratch/data"
shot="$scratch/after_play.png"

# A saved record at level 5 (the store is one JSON object per line).
"$bin" --headless --frames 5 --data-dir "$data" > "$scratch/first.txt" 2>&1 || { echo "FAIL: first run"; exit 1; }
sed -i 's/currentLevel\\":1,/currentLevel\\":5,/' "$data/preferences.jsonl"

log="$data/logs/nailsalon.log"
start_game "$scratch/game.txt" --frames 600 --data-dir "$data" --seed 3 --lang en --screenshot "$shot"
wait_for_line "$log" "stateId = Hub" 90 || fail=1
wait_for_line "$log" "pppp first character" 30 || fail=1
sleep 1
grep -q -F "stateId = Play" "$log" && { echo "FAIL: the level began before Play was clicked"; fail=1; }
# The pink Play button: centre (270, 780) of the 540x960 window.
click_at 270 780
wait_for_line "$log" "stateId = Play" 30 || fail=1
wait "$GAME_PID" || { echo "FAIL: the game exited with $?"; fail=1; }

if [ ! -s "$shot" ]; then
  echo "FAIL: no screenshot"; cat "$scratch/game.txt"; exit 1
fi
colours=$(colour_count "$shot")
[ "$colours" -gt 500 ] || { echo "FAIL: the picture looks blank ($colours colours)"; fail=1; }
# The level has begun: the salon front's Play button is gone from its place.
pixel_near "$shot" 270 780 245 140 180 30 && { echo "FAIL: the Play button is still shown"; fail=1; }
[ $fail -eq 0 ] && echo "window hub: all checks passed ($shot)"
exit $fail
