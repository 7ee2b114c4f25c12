#!/usr/bin/env bash
# A screenshot of the salon front at a chosen level, in the real window under Xvfb:
#   scripts/hub_shot.sh BIN OUT.png LEVEL [vip] [COINS]
# It saves a record at that level in a scratch data folder, starts the game on it and writes the
# frame after twelve seconds (the customer has walked in and sat down; FRAMES=N changes it).
set -eu
bin="$1"; out="$2"; level="$3"; special="${4:-}"; coins="${5:-120}"
data=$(mktemp -d)
"$bin" --headless --frames 5 --data-dir "$data" > /dev/null 2>&1
vip=false
[ "$special" = vip ] && vip=true
sed -i -e "s/currentLevel\\\\\":1,/currentLevel\\\\\":$level,/" \
       -e "s/currency\\\\\":[0-9]*,/currency\\\\\":$coins,/" \
       -e "s/isVipLevel\\\\\":false/isVipLevel\\\\\":$vip/" "$data/preferences.jsonl"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$bin" --frames "${FRAMES:-720}" --seed 7 --data-dir "$data" --lang en --screenshot "$out" > "$data/run.txt" 2>&1 \
  || { cat "$data/run.txt"; exit 1; }
rm -rf "$data"
