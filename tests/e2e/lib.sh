# Shared by the end-to-end checks of the real window: start the game under a virtual display,
# wait for log lines, click and press keys in its window, read pixels of its screenshots.
# Every wait also watches the game: when it has exited, the wait fails at once with its output
# instead of running into the test's timeout.

CONVERT=/usr/bin/convert  # ImageMagick itself, whatever else is on PATH
export SDL_AUDIODRIVER=dummy

# Runs the game under xvfb-run in the background: start_game LOGFILE ARGS...
# Sets GAME_PID and GAME_OUT; the display number goes to $scratch/display.
start_game() {
  local out="$1"; shift
  rm -f "$scratch/display" "$scratch/xauth"
  GAME_OUT="$out"
  GAME_GONE_REPORTED=""
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c 'echo "$XAUTHORITY" > "'"$scratch"'/xauth"; echo "$DISPLAY" > "'"$scratch"'/display"; exec "$@"' _ "$bin" "$@" > "$out" 2>&1 &
  GAME_PID=$!
}

game_running() { kill -0 "$GAME_PID" 2>/dev/null; }

# Says once per run that the game is gone, with the end of what it printed; later waits on the
# same run fail quietly.
report_early_exit() {
  [ "$GAME_GONE_REPORTED" = "$GAME_PID" ] && return 0
  GAME_GONE_REPORTED="$GAME_PID"
  local code=0
  wait "$GAME_PID" 2>/dev/null || code=$?
  echo "FAIL: the game exited (code $code) while the test was waiting for $1; its last lines:"
  tail -n 15 "$GAME_OUT" 2>/dev/null | sed 's/^/  | /'
}

# Waits until FILE holds TEXT (at most SECONDS); fails otherwise, or as soon as the game exits
# without having written it.
wait_for_line() {
  local file="$1" text="$2" seconds="${3:-60}"
  for _ in $(seq 1 $((seconds * 10))); do
    grep -q -F -- "$text" "$file" 2>/dev/null && return 0
    if ! game_running; then
      grep -q -F -- "$text" "$file" 2>/dev/null && return 0
      report_early_exit "\"$text\""
      return 1
    fi
    sleep 0.1
  done
  echo "FAIL: waited ${seconds}s for \"$text\" in $file"
  return 1
}

# Waits until the game has ended by itself (at most SECONDS, then it is stopped); fails when it
# did not end in time or ended with an error.
wait_for_exit() {
  local seconds="${1:-60}"
  for _ in $(seq 1 $((seconds * 10))); do
    game_running || break
    sleep 0.1
  done
  if game_running; then
    echo "FAIL: the game still runs after ${seconds}s"
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    return 1
  fi
  local code=0
  wait "$GAME_PID" 2>/dev/null || code=$?
  if [ "$code" -ne 0 ]; then
    if [ "$GAME_GONE_REPORTED" != "$GAME_PID" ]; then
      echo "FAIL: the game exited with code $code; its last lines:"
      tail -n 15 "$GAME_OUT" 2>/dev/null | sed 's/^/  | /'
    fi
    return 1
  fi
}

# The id of the game's window, once it is mapped (empty and failing when the game is gone).
game_window() {
  local display auth win
  for _ in $(seq 1 300); do
    if [ -s "$scratch/display" ] && [ -s "$scratch/xauth" ]; then
      display=$(cat "$scratch/display"); auth=$(cat "$scratch/xauth")
      win=$(DISPLAY="$display" XAUTHORITY="$auth" xdotool search --name "Nail Salon" 2>/dev/null | head -n 1)
      [ -n "$win" ] && { echo "$win"; return 0; }
    fi
    game_running || { report_early_exit "its window" >&2; return 1; }
    sleep 0.1
  done
  echo "FAIL: no game window after 30s" >&2
  return 1
}

# xdotool on the game's display: in_window ARGS... (ARGS use %WIN% for the window id).
in_window() {
  local win
  win=$(game_window) || return 1
  local args=()
  for a in "$@"; do args+=("${a//%WIN%/$win}"); done
  DISPLAY="$(cat "$scratch/display")" XAUTHORITY="$(cat "$scratch/xauth")" xdotool "${args[@]}"
}

# A click at window pixel (x, y) from the top-left.
click_at() { in_window mousemove --window %WIN% "$1" "$2" click 1; }
press_key() { in_window key --window %WIN% "$1"; }

# "r g b" of one pixel of a PNG (x, y from the top-left).
pixel() {
  "$CONVERT" "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# True when pixel (x, y) of PNG is within TOL of r g b.
pixel_near() {
  local png="$1" x="$2" y="$3" r="$4" g="$5" b="$6" tol="${7:-24}"
  read -r pr pg pb < <(pixel "$png" "$x" "$y")
  local dr=$((pr - r)) dg=$((pg - g)) db=$((pb - b))
  [ ${dr#-} -le "$tol" ] && [ ${dg#-} -le "$tol" ] && [ ${db#-} -le "$tol" ]
}

# "r g b" mean of the W x H box at (x, y) of a PNG.
region_mean() {
  "$CONVERT" "$1" -crop "$4x$5+$2+$3" +repage -format '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]' info:
}

# Checks that a box of the picture looks like what it should show, by colour ranges rather than
# exact values so that small changes of the art or the light pass:
#   region_looks PNG WHAT X Y W H RLO-RHI GLO-GHI BLO-BHI
# A range may be "-" for any value. Prints a FAIL line and fails otherwise.
region_looks() {
  local png="$1" what="$2" x="$3" y="$4" w="$5" h="$6"; shift 6
  local mean; mean=$(region_mean "$png" "$x" "$y" "$w" "$h")
  local -a got; read -r -a got <<< "$mean"
  local channel=0 range lo hi
  for range in "$@"; do
    if [ "$range" != "-" ]; then
      lo="${range%-*}"; hi="${range#*-}"
      if [ "${got[$channel]}" -lt "$lo" ] || [ "${got[$channel]}" -gt "$hi" ]; then
        echo "FAIL: $what (box ${w}x${h} at $x,$y) has mean colour $mean, expected $*"
        return 1
      fi
    fi
    channel=$((channel + 1))
  done
}

# Standard deviation of the brightness in a box, 0..255: a lit surface with texture or shading
# varies, a flat fill of one colour does not.
region_spread() {
  "$CONVERT" "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format '%[fx:int(255*standard_deviation)]' info:
}

colour_count() { "$CONVERT" "$1" -format '%k' info:; }

# How different two pictures are in the same box: root mean square error over the colour
# channels, 0 (same) .. 255.
region_difference() {
  local box="$5x$6+$3+$4" rmse
  rmse=$(/usr/bin/compare -metric RMSE \( "$1" -crop "$box" +repage \) \( "$2" -crop "$box" +repage \) null: 2>&1)
  # "1234.5 (0.0188)": the normalised value is in brackets.
  rmse="${rmse#*(}"; rmse="${rmse%)*}"
  awk -v v="$rmse" 'BEGIN { printf "%d\n", 255 * v }'
}

# A player at level 5 has seen the first customers and starts at the salon front:
# make_hub_player DATA_DIR writes such a record.
make_hub_player() {
  if ! "$bin" --headless --frames 2 --data-dir "$1" > "$scratch/first_run.txt" 2>&1 || [ ! -f "$1/preferences.jsonl" ]; then
    echo "FAIL: the headless run that writes a new record failed:"; sed 's/^/  | /' "$scratch/first_run.txt"
    exit 1
  fi
  sed -i 's/currentLevel\\":1,/currentLevel\\":5,/' "$1/preferences.jsonl"
}
