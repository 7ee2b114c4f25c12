# Shared by the end-to-end checks of the real window: start the game under a virtual display,
# wait for log lines, click and press keys in its window, read pixels of its screenshots.

CONVERT=/usr/bin/convert  # ImageMagick itself, whatever else is on PATH
export SDL_AUDIODRIVER=dummy

# Runs the game under xvfb-run in the background: start_game LOGFILE ARGS...
# Sets GAME_PID; the display number goes to $scratch/display.
start_game() {
  local out="$1"; shift
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c 'echo "$DISPLAY" > "'"$scratch"'/display"; echo "$XAUTHORITY" > "'"$scratch"'/xauth"; exec "$@"' _ "$bin" "$@" > "$out" 2>&1 &
  GAME_PID=$!
}

# Waits until FILE holds TEXT (at most SECONDS); fails otherwise.
wait_for_line() {
  local file="$1" text="$2" seconds="${3:-60}"
  for _ in $(seq 1 $((seconds * 10))); do
    grep -q -F -- "$text" "$file" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "FAIL: waited ${seconds}s for \"$text\" in $file"
  return 1
}

# xdotool on the game's display: in_window ARGS... (ARGS use %WIN% for the window id).
in_window() {
  local display auth win
  display=$(cat "$scratch/display")
  auth=$(cat "$scratch/xauth")
  win=$(DISPLAY="$display" XAUTHORITY="$auth" xdotool search --sync --name "Nail Salon" | head -n 1)
  local args=()
  for a in "$@"; do args+=("${a//%WIN%/$win}"); done
  DISPLAY="$display" XAUTHORITY="$auth" xdotool "${args[@]}"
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

colour_count() { "$CONVERT" "$1" -format '%k' info:; }
