#!/usr/bin/env bash
# The salon front as a player sees it in the real window: the lit room (wall, wooden floor, the
# work table and its chair) behind the salon front's screen and its Play button; after a click on
# Play the camera is at the work table and the level's hand, step card and phase dots show.
set -u
bin="$1"
scratch="$2/window_salon_front"
rm -rf "$scratch"; mkdir -p "$scratch"
. "$(dirname "$0")/lib.sh"
fail=0
data="$scratch/data"
make_hub_player "$data"
log="$data/logs/nailsalon.log"

# Boxes of the 540x960 window (x y w h) and the colour ranges of what they show at the front.
wall=(250 290 60 60)        # the peach wall right of the door
floor_left=(20 860 80 60)   # wooden planks, bottom left
floor_right=(440 880 80 60) # wooden planks, bottom right
table_top=(390 562 60 10)   # the cream top of the work table
chair=(365 485 40 20)       # the mint back of the chair behind the table
door=(140 300 40 60)        # the mint door with its white panel

# 1. The salon front, untouched.
hub="$scratch/hub.png"
: > "$log"
start_game "$scratch/a.txt" --frames 150 --data-dir "$data" --screenshot "$hub"
wait_for_line "$log" "stateId = Hub" 90 || fail=1
wait_for_exit 120 || fail=1
if [ -s "$hub" ]; then
  region_looks "$hub" "the wall" "${wall[@]}" 215-255 185-245 170-240 || fail=1
  region_looks "$hub" "the floor (left)" "${floor_left[@]}" 205-255 165-235 120-205 || fail=1
  region_looks "$hub" "the floor (right)" "${floor_right[@]}" 205-255 165-235 120-205 || fail=1
  # Planks and their seams: a floor drawn in one flat colour has lost its texture.
  spread=$(region_spread "$hub" "${floor_left[@]}")
  [ "$spread" -ge 5 ] || { echo "FAIL: the floor is flat (brightness spread $spread)"; fail=1; }
  region_looks "$hub" "the table top" "${table_top[@]}" 220-255 220-255 195-255 || fail=1
  region_looks "$hub" "the chair" "${chair[@]}" 130-215 190-250 170-240 || fail=1
  read -r r g _ < <(region_mean "$hub" "${chair[@]}")
  [ $((g - r)) -ge 25 ] || { echo "FAIL: the chair is not mint ($r $g)"; fail=1; }
  pixel_near "$hub" 270 780 245 150 186 40 || { echo "FAIL: no pink Play button: $(pixel "$hub" 270 780)"; fail=1; }
else
  echo "FAIL: no screenshot of the salon front"; fail=1
fi

# 2. The customer walks in and sits down at the table: the camera turns to her, and her face (a
# warm skin tone, whichever of them she has) is where the mint chair back would be without her.
seated="$scratch/seated.png"
: > "$log"
start_game "$scratch/s.txt" --frames 700 --data-dir "$data" --seed 1 --screenshot "$seated"
wait_for_line "$log" "Player Entered Finally" 90 || fail=1
wait_for_exit 120 || fail=1
if [ -s "$seated" ]; then
  read -r r g b < <(region_mean "$seated" 318 418 16 10)
  { [ $((r - g)) -ge 20 ] && [ $((r - b)) -ge 25 ]; } || { echo "FAIL: no customer's face at the chair ($r $g $b)"; fail=1; }
  region_looks "$seated" "the table top in front of her" 40 600 80 20 215-255 210-255 190-255 || fail=1
else
  echo "FAIL: no screenshot of the seated customer"; fail=1
fi

# 3. Play: the level replaces the salon front.
play="$scratch/after_play.png"
: > "$log"
start_game "$scratch/b.txt" --frames 420 --data-dir "$data" --seed 2 --screenshot "$play"
wait_for_line "$log" "stateId = Hub" 90 || fail=1
sleep 1
click_at 270 780
wait_for_line "$log" "stateId = Play" 60 || fail=1
wait_for_exit 120 || fail=1
if [ -s "$play" ] && [ -s "$hub" ]; then
  # Nothing of the room's front view may stay drawn under the level. (The level's close views
  # fill the floor's corner with the customer's fingers, whose skin can look like planks.)
  for box in door chair; do
    declare -n where="$box"
    diff=$(region_difference "$hub" "$play" "${where[@]}")
    [ "$diff" -ge 20 ] || { echo "FAIL: the salon front's $box is still on screen in the level (difference $diff)"; fail=1; }
  done
  # The level: the customer's hand on the cushion in the middle (warm skin of whatever tone she
  # has), the step's card with its caption at the bottom and the row of phase dots at the top,
  # the first one lit pink.
  read -r r g b < <(region_mean "$play" 260 560 60 60)
  { [ $((r - g)) -ge 30 ] && [ $((r - b)) -ge 30 ]; } || { echo "FAIL: no hand in the middle of the level ($r $g $b)"; fail=1; }
  region_looks "$play" "the step card" 120 840 300 20 235-255 230-255 230-255 || fail=1
  pixel_near "$play" 195 95 245 140 180 || { echo "FAIL: the first phase dot is not lit: $(pixel "$play" 195 95)"; fail=1; }
  pixel_near "$play" 245 95 236 225 246 || { echo "FAIL: the second phase dot is not waiting: $(pixel "$play" 245 95)"; fail=1; }
else
  echo "FAIL: no screenshot after Play"; fail=1
fi
[ $fail -eq 0 ] && echo "window salon front: all checks passed ($hub, $play)"
exit $fail
