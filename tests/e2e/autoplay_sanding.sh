#!/usr/bin/env bash
# The bot sands the nail on level 3 through its own drags, without the phase cheat: after three
# levels played with the cheat, the next level opens with sanding and the bot gets past it.
set -u
bin="$1"
scratch="$2/autoplay_sanding"
rm -rf "$scratch"; mkdir -p "$scratch"
data="$scratch/data"
fail=0

"$bin" --headless --autoplay 3 --cheat-phases --seed 5 --data-dir "$data" > "$scratch/first.txt" 2>/dev/null \
  || { echo "FAIL: the first three levels did not finish"; cat "$scratch/first.txt"; exit 1; }
"$bin" --headless --autoplay 1 --seed 5 --data-dir "$data" > "$scratch/out.txt" 2> "$scratch/log.txt"
grep -q "toolMiniLevelCompleted.*\"toolUsed\": \"sanding\"" "$scratch/log.txt" \
  || { echo "FAIL: sanding was not completed"; cat "$scratch/out.txt"; fail=1; }
# Past sanding the bot either finishes the level or stops at a later phase it cannot play yet.
grep -Eq "^autoplay: (stopped at (Powdering|Filing|Decoration): |level 3 \(regular\) done: phases Sanding, )" "$scratch/out.txt" \
  || { echo "FAIL: the bot did not get past sanding"; cat "$scratch/out.txt"; fail=1; }
[ $fail -eq 0 ] && echo "autoplay_sanding: all checks passed"
exit $fail
