#!/usr/bin/env bash
# The player bot plays three levels of a new player headless with the phase cheat, and the saved
# record shows where they got to; without the cheat it stops, saying where.
set -u
bin="$1"
scratch="$2/autoplay"
rm -rf "$scratch"; mkdir -p "$scratch"
fail=0
data="$scratch/data"

"$bin" --headless --autoplay 3 --cheat-phases --data-dir "$data" > "$scratch/out.txt" 2> "$scratch/log.txt"
code=$?
[ $code -eq 0 ] || { echo "FAIL: --autoplay 3 --cheat-phases exited $code"; cat "$scratch/out.txt"; fail=1; }
grep -qx "autoplay: 3 levels completed" "$scratch/out.txt" || { echo "FAIL: no \"autoplay: 3 levels completed\""; cat "$scratch/out.txt"; fail=1; }
[ "$(grep -c '^autoplay: level ' "$scratch/out.txt")" -eq 3 ] || { echo "FAIL: not one line per level"; fail=1; }
# Levels 1 and 2 skip sanding; the customer after level 2 is a VIP (no sanding either).
grep -q "^autoplay: level 1 (regular) done: phases Powdering, Filing, Decoration;" "$scratch/out.txt" || { echo "FAIL: level 1 line"; fail=1; }
grep -q "^autoplay: level 3 (VIP) done: phases Powdering, Filing, Decoration;" "$scratch/out.txt" || { echo "FAIL: the VIP level line"; fail=1; }

# The saved record: two regular levels done, the VIP done on level 3, six tool mini levels and the
# jewel the very first level always starts with.
record=$(grep '"k":"progress"' "$data/preferences.jsonl" | tail -n 1)
for field in 'currentLevel\":3,' 'currentVipLevel\":1,' 'isVipLevel\":false' 'isVipProgres\":false' 'currentMiniLevel\":7,'; do
  case "$record" in *"$field"*) ;; *) echo "FAIL: the saved record lacks $field"; fail=1 ;; esac
done

# Without the cheat the bot plays whole levels through touches, decoration included: it takes the
# stencil and the jewel in turn (the very first level always takes the jewel).
"$bin" --headless --autoplay 5 --data-dir "$scratch/plain" > "$scratch/plain.txt" 2>/dev/null
code=$?
[ $code -eq 0 ] || { echo "FAIL: --autoplay 5 without the cheat exited $code"; cat "$scratch/plain.txt"; fail=1; }
grep -qx "autoplay: 5 levels completed" "$scratch/plain.txt" || { echo "FAIL: no \"autoplay: 5 levels completed\" without the cheat"; cat "$scratch/plain.txt"; fail=1; }
log="$scratch/plain/logs/nailsalon.log"
for tool in stencilpaint accessory; do
  grep -q "toolMiniLevelCompleted.*\"toolUsed\": \"$tool\"" "$log" || { echo "FAIL: no decoration with $tool"; fail=1; }
done
grep -q "^\[log\] selectedStencilIndex [1-9]" "$log" || { echo "FAIL: no patterned stencil"; fail=1; }

[ $fail -eq 0 ] && echo "autoplay: all checks passed"
exit $fail
