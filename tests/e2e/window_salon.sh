#!/usr/bin/env bash
# The salon upgrades screen in the real window, opened from the salon front's Salon button: a
# new salon (every track at level 1, 100 coins) and a fully upgraded one. The room must differ in
# every track (wallpaper, floor, furniture), and the buttons say what can be done: coins buy the
# walls and floor, a video the interior; finished tracks are grey. The hub and the salon, even
# fully furnished, stay within a phone's 150 draw calls a frame.
set -u
bin="$1"
scratch="$2/window_salon"
rm -rf "$scratch"; mkdir -p "$scratch"
. "$(dirname "$0")/lib.sh"
fail=0

# Boxes of the 540x960 window (x y w h).
wall=(380 110 60 40)      # the back wall right of the door
floor=(70 475 60 25)      # the floor between the reception desk and the table
sofa=(360 320 100 40)     # where the lounge's sofa stands once bought
shelves=(35 200 50 40)    # the left wall, where the polish shelves go

# Opens the salon of a player at level 5 with these upgrade levels and coins: shot NAME I W F COINS
shot() {
  local name="$1" data="$scratch/$1"
  make_hub_player "$data"
  sed -i -e "s/interiorLevel\\\\\":1,/interiorLevel\\\\\":$2,/" -e "s/wallLevel\\\\\":1,/wallLevel\\\\\":$3,/" \
         -e "s/floorLevel\\\\\":1,/floorLevel\\\\\":$4,/" -e "s/currency\\\\\":[0-9]*,/currency\\\\\":$5,/" \
         "$data/preferences.jsonl"
  local log="$data/logs/nailsalon.log"
  start_game "$scratch/$name.txt" --frames 1100 --seed 7 --lang en --data-dir "$data" --screenshot "$scratch/$name.png" --stats
  wait_for_line "$log" "Player Entered Finally" 120 || return 1
  sleep 1
  click_at 475 205  # the Salon button
  wait_for_line "$log" "stateId = Salon" 60 || return 1
  wait_for_exit 180 || return 1
  [ -s "$scratch/$name.png" ] || { echo "FAIL: no screenshot of the $name salon"; return 1; }
  local section most
  for section in Hub Salon; do
    most=$(awk -v s="$section" '$1 == s { print $9 }' "$scratch/$name.txt")
    [ -n "$most" ] || { echo "FAIL: no frame-time line for $section in the $name run"; return 1; }
    [ "$most" -le 150 ] || { echo "FAIL: the $name $section draws $most calls in a frame (budget 150)"; return 1; }
    echo "$name $section: at most $most draw calls a frame"
  done
}

shot start 1 1 1 100 || fail=1
shot full 6 5 5 2000 || fail=1
start="$scratch/start.png"; full="$scratch/full.png"
if [ -s "$start" ] && [ -s "$full" ]; then
  for box in wall floor sofa shelves; do
    declare -n where="$box"
    diff=$(region_difference "$start" "$full" "${where[@]}")
    [ "$diff" -ge 20 ] || { echo "FAIL: the $box looks the same fully upgraded (difference $diff)"; fail=1; }
  done
  # New salon: green buy buttons for the walls and the floor, the lilac video button for the interior.
  pixel_near "$start" 330 710 104 196 160 30 || { echo "FAIL: no green wall buy button: $(pixel "$start" 330 710)"; fail=1; }
  pixel_near "$start" 330 825 104 196 160 30 || { echo "FAIL: no green floor buy button: $(pixel "$start" 330 825)"; fail=1; }
  pixel_near "$start" 490 593 168 126 222 30 || { echo "FAIL: no video button for the interior: $(pixel "$start" 490 593)"; fail=1; }
  # Finished: the buy buttons are grey-green and no video is offered.
  read -r r g b < <(region_mean "$full" 255 585 30 16)
  [ "$g" -lt 170 ] || { echo "FAIL: the finished interior button is not greyed ($r $g $b)"; fail=1; }
  region_looks "$full" "the empty video place" 440 585 40 16 240-255 240-255 240-255 || fail=1
fi
[ $fail -eq 0 ] && echo "window salon: all checks passed ($start, $full)"
exit $fail
