#!/usr/bin/env bash
# The README's pictures, taken from the real game in a virtual window (make screenshots):
#   scripts/make_screenshots.sh BIN [OUT_DIR]      (default OUT_DIR: docs/screenshots)
# The salon front and the salon upgrades at level 5; one level played by the player bot (its
# sanding, powdering, filing, decoration and the finished hand of the celebration); marble
# painting from the marble picture tool beside BIN, which plays it through the bot as well.
# Each picture is the 540x960 window scaled to a thumbnail.
set -u
bin="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${2:-$root/docs/screenshots}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$root/tests/e2e/lib.sh"
mkdir -p "$out"
THUMB=180x320
failed=0

# Saves the window's picture as the thumbnail OUT/NAME.png: shoot NAME
shoot() {
  local win; win=$(game_window) || { failed=1; return 1; }
  DISPLAY="$(cat "$scratch/display")" XAUTHORITY="$(cat "$scratch/xauth")" /usr/bin/import -window "$win" "$scratch/$1-full.png" \
    && thumbnail "$scratch/$1-full.png" "$out/$1.png" || { echo "screenshots: could not take $1"; failed=1; }
}
thumbnail() {
  "$CONVERT" "$1" -filter Lanczos -resize "$THUMB" -strip -colors 256 -define png:compression-level=9 "$2" && echo "wrote $2"
}
# Waits for LINE in the game's log, then SECONDS more, then shoots NAME: shoot_at LINE SECONDS NAME
shoot_at() { wait_for_line "$log" "$1" 240 && sleep "$2" && shoot "$3" || failed=1; }
# Ends the game as its window's close button would.
close_game() {
  local pid; pid=$(in_window getwindowpid %WIN% 2>/dev/null)
  [ -n "$pid" ] && kill -TERM "$pid"
  wait "$GAME_PID" 2>/dev/null
}

# The salon front with its customer, then the salon upgrades behind the Salon button.
data="$scratch/front"; log="$data/logs/nailsalon.log"
make_hub_player "$data"
start_game "$scratch/front.txt" --seed 7 --lang en --data-dir "$data" --window 540x960
shoot_at "Player Entered Finally" 1 hub
click_at 475 205
shoot_at "stateId = Salon" 2 salon
close_game

# One level of a regular customer at level 5, played by the bot: every procedure in turn.
data="$scratch/level"; log="$data/logs/nailsalon.log"
make_hub_player "$data"
start_game "$scratch/level.txt" --autoplay 1 --seed 7 --lang en --data-dir "$data" --window 540x960
shoot_at "stateId = Sanding" 4 sanding
shoot_at "ZP_DEBUG:: Powdering: " 3 powdering
shoot_at "stateId = Filling" 4 filing
shoot_at "stateId = Polishing" 6 decoration
shoot_at "stateId = Celebration" 3 finished
wait_for_exit 300 || failed=1

# Marble painting on water.
tool="$(dirname "$bin")/marble_shots"
if [ -x "$tool" ]; then
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" "$tool" "$scratch/marble" > "$scratch/marble.txt" 2>&1 \
    && thumbnail "$scratch/marble/marble_stirred.png" "$out/marble.png" || { echo "screenshots: the marble tool failed"; tail -n 5 "$scratch/marble.txt"; failed=1; }
else
  echo "screenshots: no $tool (build it with make build)"; failed=1
fi
exit $failed
