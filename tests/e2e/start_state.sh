#!/usr/bin/env bash
# A new player starts in a customer's level and gets a saved record; a player at level 5 starts
# in the salon front.
set -u
bin="$1"
scratch="$2/start_state"
rm -rf "$scratch"; mkdir -p "$scratch"
fail=0
data="$scratch/data"

"$bin" --headless --frames 120 --data-dir "$data" > "$scratch/first.txt" 2>&1 || { echo "FAIL: first run"; fail=1; }
grep -q "ZP_DEBUG:: State: SwitchState -> stateId = Play" "$scratch/first.txt" || { echo "FAIL: a new player did not start in Play"; fail=1; }
grep -q '"k":"progress"' "$data/preferences.jsonl" || { echo "FAIL: no saved record under \"progress\""; fail=1; }
grep -q 'currentLevel\\":1' "$data/preferences.jsonl" || { echo "FAIL: the record does not hold level 1"; fail=1; }

# The same record at level 5 (the store is one JSON object per line).
sed -i 's/currentLevel\\":1,/currentLevel\\":5,/' "$data/preferences.jsonl"
"$bin" --headless --frames 120 --data-dir "$data" > "$scratch/second.txt" 2>&1 || { echo "FAIL: second run"; fail=1; }
grep -q "ZP_DEBUG:: State: SwitchState -> stateId = Hub" "$scratch/second.txt" || { echo "FAIL: level 5 did not start in Hub"; cat "$scratch/second.txt"; fail=1; }
if grep -q "damaged" "$scratch/second.txt"; then echo "FAIL: the edited store was taken as damaged"; fail=1; fi
[ $fail -eq 0 ] && echo "start state: all checks passed"
exit $fail
