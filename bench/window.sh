#!/usr/bin/env bash
# The window benchmark: the player bot plays a fixed run headless (recorded), then the run is
# replayed frame for frame in a real window under Xvfb with --stats, which prints per screen and
# phase the frames, median and 95th percentile frame time (pacing to 60 a second included; the
# work columns leave the wait out), draw calls and texture uploads, then the process's peak
# memory; --print-memory adds the resident and peak memory after each level of the replay. The same seed and levels replay the same frames on every machine.
#
#   bash bench/window.sh BUILD_DIR [LEVELS] [SEED]     (make bench-window)
#   FRAMES=N    replays only the first N frames (a quick look at the first phases)
#   STATS_EVERY=S  prints the table every S seconds of the replay too
#   WIDTH/HEIGHT are the window's size (540 x 960 by default, the game's own)
set -euo pipefail
build=${1:?build folder}
levels=${2:-8}
seed=${3:-1}
bin="$build/nailsalon"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "bench-window: recording $levels levels of the bot (seed $seed) headless"
"$bin" --headless --autoplay "$levels" --seed "$seed" --lang en --data-dir "$work/recorded" \
  --record "$work/run.jsonl" > "$work/record.txt" 2> "$work/record.err" || {
  echo "bench-window: the bot could not play the run:" >&2
  tail -5 "$work/record.txt" >&2
  exit 1
}
grep '^autoplay: level' "$work/record.txt" | sed 's/^/  /'

args=(--replay "$work/run.jsonl" --data-dir "$work/replayed" --stats ${STATS_EVERY:-} --print-memory)
[ -n "${FRAMES:-}" ] && args+=(--frames "$FRAMES")
echo "bench-window: replaying it in a window under Xvfb"
xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" "${args[@]}" > "$work/replay.txt" 2> "$work/replay.err" || {
  echo "bench-window: the replay failed:" >&2
  tail -5 "$work/replay.err" >&2
  cat "$work/replay.txt" >&2
  exit 1
}
renderer=$(grep -o 'OpenGL .*' "$work/replayed/logs/nailsalon.log" | head -1 || true)
echo "bench-window: $renderer"
grep '^memory:' "$work/replay.txt" | sed 's/^/  /' || true
sed -n '/^stats:/,$p' "$work/replay.txt"

# Every phase and decoration way the run should have passed through.
if [ -z "${FRAMES:-}" ]; then
  missing=()
  for section in Hub Sanding Powdering Filling Polishing/stencilpaint Polishing/accessory Polishing/marblePaint \
    Polishing/freePainting Celebration Scoring; do
    grep -q "^$section " "$work/replay.txt" || missing+=("$section")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "bench-window: the run never reached: ${missing[*]} (play more levels)" >&2
    exit 1
  fi
fi
