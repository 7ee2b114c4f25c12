#!/usr/bin/env bash
# The back key at the salon front opens the yes/no dialog in the real window; "No" closes it,
# "Yes" closes the game.
set -u
bin="$1"
scratch="$2/window_dialog"
rm -rf "$scratch"; mkdir -p "$scratch"
. "$(dirname "$0")/lib.sh"
fail=0
data="$scratch/data"

# A player at level 5 starts at the salon front.
make_hub_player "$data"
log="$data/logs/nailsalon.log"

# 1. Escape opens the dialog; the last frame shows it (in Russian).
shot="$scratch/dialog_ru.png"
: > "$log"
start_game "$scratch/a.txt" --frames 360 --data-dir "$data" --lang ru --screenshot "$shot"
wait_for_line "$log" "stateId = Hub" 90 || fail=1
sleep 0.5
press_key Escape
wait_for_exit 120 || fail=1
if [ -s "$shot" ]; then
  pixel_near "$shot" 270 500 255 250 252 20 || { echo "FAIL: no dialog panel: $(pixel "$shot" 270 500)"; fail=1; }
  read -r r _ _ < <(pixel "$shot" 20 900)
  [ "$r" -lt 215 ] || { echo "FAIL: the screen behind the dialog is not dimmed ($r)"; fail=1; }
  pixel_near "$shot" 175 550 118 205 178 40 || { echo "FAIL: no green Yes button: $(pixel "$shot" 175 550)"; fail=1; }
  # The lit room stays drawn behind the dimmed screen: the wall between the title and the
  # panel, the wooden floor below it (planks and seams, not one flat colour).
  region_looks "$shot" "the wall behind the dialog" 250 235 80 60 105-200 80-170 90-185 || fail=1
  region_looks "$shot" "the floor behind the dialog" 20 860 80 60 105-190 75-150 70-150 || fail=1
  spread=$(region_spread "$shot" 20 860 80 60)
  [ "$spread" -ge 3 ] || { echo "FAIL: the floor behind the dialog is flat (spread $spread)"; fail=1; }
else
  echo "FAIL: no screenshot"; fail=1
fi

# 2. Escape, No, Escape, Yes: the game closes by itself before its frames run out.
: > "$log"
start_game "$scratch/b.txt" --frames 3000 --data-dir "$data"
wait_for_line "$log" "stateId = Hub" 90 || fail=1
sleep 0.5
press_key Escape; sleep 0.5
click_at 365 550; sleep 0.5   # No
press_key Escape; sleep 0.5   # opens the dialog again only if No closed it
click_at 175 550              # Yes
wait_for_line "$log" "ZP_DEBUG:: Hub: the player closed the salon" 30 || fail=1
wait_for_exit 10 || fail=1   # Yes closes the game by itself, well before its 3000 frames
[ $fail -eq 0 ] && echo "window dialog: all checks passed ($shot)"
exit $fail
