#!/usr/bin/env bash
# The window opens as the last run left it: its size and place come back from the preferences
# store, a place off every display is moved back onto the screen, F11's full screen is kept, and
# --window / --fullscreen override what was saved.
set -u
bin="$1"
scratch="$2/window_placement"
rm -rf "$scratch"; mkdir -p "$scratch"
. "$(dirname "$0")/lib.sh"
fail=0
data="$scratch/data"
prefs="$data/preferences.jsonl"

saved() { grep -o "\"k\":\"window_$1\",\"t\":\"i\",\"v\":-\?[0-9]*" "$prefs" | grep -o -- '-\?[0-9]*$'; }
set_saved() { sed -i "s/\"k\":\"window_$1\",\"t\":\"i\",\"v\":-\?[0-9]*/\"k\":\"window_$1\",\"t\":\"i\",\"v\":$2/" "$prefs"; }
size_of() { /usr/bin/identify -format '%wx%h' "$1" 2>/dev/null; }
# Runs the game for a few frames in the 1280x1024 screen: run_game NAME ARGS...
run_game() {
  local name="$1"; shift
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" --frames 20 --seed 4 --data-dir "$data" \
    --screenshot "$scratch/$name.png" "$@" > "$scratch/$name.txt" 2>&1 || { echo "FAIL: run '$name' exited $?"; tail -n 5 "$scratch/$name.txt"; fail=1; }
}

# A size chosen once is saved with the window's place.
run_game chosen --window 600x800
[ "$(size_of "$scratch/chosen.png")" = 600x800 ] || { echo "FAIL: --window 600x800 drew $(size_of "$scratch/chosen.png")"; fail=1; }
[ "$(saved width)x$(saved height)" = 600x800 ] || { echo "FAIL: saved size $(saved width)x$(saved height), not 600x800"; fail=1; }
[ "$(saved fullscreen)" = 0 ] || { echo "FAIL: saved as full screen"; fail=1; }
[ -n "$(saved x)" ] && [ -n "$(saved y)" ] || { echo "FAIL: no saved place"; fail=1; }

# Without options it opens the same; a place on a monitor that is gone comes back on screen.
set_saved x 5000; set_saved y -3000
start_game "$scratch/moved.txt" --seed 4 --data-dir "$data"
eval "$(in_window getwindowgeometry --shell %WIN% | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
if [ "${WIDTH:-0}x${HEIGHT:-0}" != 600x800 ] || [ "${X:--1}" -lt 0 ] || [ "${Y:--1}" -lt 0 ] ||
   [ $((X + WIDTH)) -gt 1280 ] || [ $((Y + HEIGHT)) -gt 1024 ]; then
  echo "FAIL: the window opened at ${WIDTH}x${HEIGHT}+${X}+${Y}, not 600x800 inside the 1280x1024 screen"; fail=1
fi
grep -q "is off the displays" "$scratch/moved.txt" || { echo "FAIL: no line about the moved window"; fail=1; }
# F11 goes full screen; closing the game then keeps that.
press_key F11
wait_for_line "$scratch/moved.txt" "Window: full screen on" 60 || fail=1
# As the desktop closes a window: SDL turns the signal into the same quit as the close button.
game_pid=$(in_window getwindowpid %WIN%)
[ -n "$game_pid" ] && kill -TERM "$game_pid"
wait_for_exit 120 || fail=1
[ "$(saved fullscreen)" = 1 ] || { echo "FAIL: full screen was not saved"; fail=1; }
[ "$(saved width)x$(saved height)" = 600x800 ] || { echo "FAIL: full screen replaced the window's own size: $(saved width)x$(saved height)"; fail=1; }
x=$(saved x); y=$(saved y)
[ "$x" -ge 0 ] && [ "$x" -le 680 ] && [ "$y" -ge 0 ] && [ "$y" -le 224 ] || { echo "FAIL: saved place $x,$y is off the screen"; fail=1; }

run_game full
[ "$(size_of "$scratch/full.png")" = 1280x1024 ] || { echo "FAIL: the saved full screen opened at $(size_of "$scratch/full.png")"; fail=1; }
run_game window --window 540x960
[ "$(size_of "$scratch/window.png")" = 540x960 ] || { echo "FAIL: --window 540x960 drew $(size_of "$scratch/window.png")"; fail=1; }
run_game fullscreen --fullscreen
[ "$(size_of "$scratch/fullscreen.png")" = 1280x1024 ] || { echo "FAIL: --fullscreen drew $(size_of "$scratch/fullscreen.png")"; fail=1; }

# A damaged saved size opens the default window with a warning.
set_saved width 0
run_game damaged
[ "$(size_of "$scratch/damaged.png")" = 540x960 ] || { echo "FAIL: after a damaged size the window drew $(size_of "$scratch/damaged.png")"; fail=1; }
grep -q "saved placement is unusable (a window of 0x960)" "$scratch/damaged.txt" || { echo "FAIL: no warning about the damaged size"; fail=1; }
[ $fail -eq 0 ] && echo "window placement: all checks passed"
exit $fail
