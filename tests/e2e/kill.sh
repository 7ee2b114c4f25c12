#!/usr/bin/env bash
# The player never loses progress to a crash: the headless game plays on under the bot and is
# killed with SIGKILL at random moments, KILLS times (200 by default) on one data folder. After
# every kill the store on disk is complete (old or new, never torn or empty), the next start
# loads it without finding damage, and the level reached never goes backwards.
set -u
bin="$1"
scratch="$2/kill"
kills="${KILLS:-200}"
rm -rf "$scratch"; mkdir -p "$scratch"
data="$scratch/data"
store="$data/preferences.jsonl"
fail=0
RANDOM=${KILL_SEED:-2026}

# The global level of the saved record (level + 105 per cycle), or 0 without a record.
global_level() {
  local line level cycles
  line=$(grep '"k":"progress"' "$store" 2>/dev/null) || { echo 0; return; }
  level=$(sed -n 's/.*\\"currentLevel\\":\([0-9-]*\).*/\1/p' <<< "$line")
  cycles=$(sed -n 's/.*\\"level_multiplier\\":\([0-9-]*\).*/\1/p' <<< "$line")
  echo $(( ${level:-0} + 105 * ${cycles:-0} ))
}

# Complete: every line is an entry, the last line counts them.
store_complete() {
  [ -f "$store" ] || return 0  # killed before the first save: nothing lost
  local last count lines
  last=$(tail -n 1 "$store")
  [[ "$last" =~ ^\{\"end\":([0-9]+)\}$ ]] || { echo "no end line: '$last'"; return 1; }
  count=${BASH_REMATCH[1]}
  lines=$(wc -l < "$store")
  [ "$lines" -eq $((count + 1)) ] || { echo "end line counts $count entries, the file has $((lines - 1))"; return 1; }
  [ "$count" -gt 0 ] || { echo "an empty store"; return 1; }
  grep -q '"k":"progress"' "$store" || { echo "no progress record"; return 1; }
}

best=0
started=$(date +%s)
for i in $(seq 1 "$kills"); do
  "$bin" --headless --autoplay 100000 --cheat-phases --data-dir "$data" > "$scratch/out.txt" 2> "$scratch/log.txt" &
  pid=$!
  # Anywhere from the start-up (loading the store) to a few levels in.
  sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
  [ $((RANDOM % 4)) -eq 0 ] && sleep 1
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  # What this run found when it started: the store the previous kill left behind.
  if grep -E -q "is damaged|cannot read|could not be copied" "$scratch/log.txt"; then
    echo "FAIL: start $i found a damaged store:"; grep -E "is damaged|cannot read" "$scratch/log.txt" | head -n 3; fail=1; break
  fi
  if ! why=$(store_complete); then
    echo "FAIL: after kill $i the store is not complete: $why"; cp "$store" "$scratch/torn.jsonl"; fail=1; break
  fi
  level=$(global_level)
  if [ "$level" -lt "$best" ]; then
    echo "FAIL: after kill $i the level went back from $best to $level"; fail=1; break
  fi
  best=$level
done
seconds=$(( $(date +%s) - started ))
[ $fail -eq 0 ] && echo "kill: survived $kills kills in ${seconds}s; the level went from 1 to $best and never back"
exit $fail
