#!/usr/bin/env bash
# The player bot plays the reward screens through their buttons: with the prize wheel switched on
# it plays five levels of a new player (the first day ends with the tip jar after level 3, the
# wheel comes after level 4) and the coins it earned are in the saved record.
set -u
bin="$1"
scratch="$2/autoplay_rewards"
rm -rf "$scratch"; mkdir -p "$scratch"
fail=0
data="$scratch/data"

"$bin" --headless --autoplay 5 --cheat-phases --spin-wheel on --seed 3 --data-dir "$data" > "$scratch/out.txt" 2> "$scratch/log.txt"
code=$?
[ $code -eq 0 ] || { echo "FAIL: --autoplay 5 --spin-wheel on exited $code"; cat "$scratch/out.txt"; fail=1; }
grep -qx "autoplay: 5 levels completed" "$scratch/out.txt" || { echo "FAIL: no \"autoplay: 5 levels completed\""; cat "$scratch/out.txt"; fail=1; }
[ "$(grep -c '^autoplay: rewards: Next, ' "$scratch/out.txt")" -eq 5 ] || { echo "FAIL: not every level's rewards began with Next"; fail=1; }
grep -q '^autoplay: rewards: .*tip video' "$scratch/out.txt" || { echo "FAIL: the tip jar was not played"; fail=1; }
grep -q '^autoplay: rewards: .*spin, wheel prize' "$scratch/out.txt" || { echo "FAIL: the wheel was not spun"; fail=1; }
grep -q '^autoplay: rewards: .*VIP video' "$scratch/out.txt" || { echo "FAIL: the VIP bonus was not played"; fail=1; }
# Every level paid (a new day's salon visit may spend coins between levels).
paid=$(grep -o 'coins [0-9]* -> [0-9]*' "$scratch/out.txt" | awk '{ if ($4 <= $2) bad=1; n++ } END { print (bad ? 0 : n) }')
[ "$paid" -eq 5 ] || { echo "FAIL: not every level paid coins"; cat "$scratch/out.txt"; fail=1; }
# The first level of a new player pays 140 and its video as much again: 10 -> 290.
grep -q '^autoplay: level 1 (regular) done: .*; coins 10 -> 290;' "$scratch/out.txt" || { echo "FAIL: level 1 did not pay 280"; fail=1; }
last=$(grep -o 'coins [0-9]* -> [0-9]*' "$scratch/out.txt" | tail -n 1 | awk '{ print $4 }')
grep '"k":"progress"' "$data/preferences.jsonl" | tail -n 1 | grep -q "currency.\":$last," || { echo "FAIL: the saved coins are not $last"; fail=1; }
grep -q '"k":"firstTimeSpinWheel"' "$data/preferences.jsonl" || { echo "FAIL: the wheel's schedule was not stored"; fail=1; }

# Off by default: no wheel, no schedule stored.
"$bin" --headless --autoplay 5 --cheat-phases --seed 3 --data-dir "$scratch/off" > "$scratch/off.txt" 2>/dev/null
grep -q 'wheel prize' "$scratch/off.txt" && { echo "FAIL: the wheel came with its flag off"; fail=1; }
grep -q '"k":"firstTimeSpinWheel"' "$scratch/off/preferences.jsonl" && { echo "FAIL: the schedule was stored with the flag off"; fail=1; }

# The switch takes on or off only, and --help names it.
for value in maybe ""; do
  "$bin" --headless --frames 1 --data-dir "$scratch/bad" --spin-wheel $value > "$scratch/bad.txt" 2>&1
  code=$?
  [ $code -eq 2 ] && [ "$(wc -l < "$scratch/bad.txt")" -eq 1 ] || { echo "FAIL: --spin-wheel '$value' exited $code"; cat "$scratch/bad.txt"; fail=1; }
done
"$bin" --help | grep -q -- "--spin-wheel on|off" || { echo "FAIL: --help does not list --spin-wheel"; fail=1; }

[ $fail -eq 0 ] && echo "autoplay_rewards: all checks passed"
exit $fail
