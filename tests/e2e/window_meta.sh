#!/usr/bin/env bash
# The player bot in the real window plays two levels (each step finishing itself), tours the
# tools, settings and collection screens after the first, and finds one snapshot of a finished
# nail per level in the collection: real pictures of the screen, not blank ones.
set -u
bin="$1"
scratch="$2/window_meta"
rm -rf "$scratch"; mkdir -p "$scratch"
. "$(dirname "$0")/lib.sh"
fail=0
data="$scratch/data"

timeout 400 xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" --autoplay 2 --cheat-phases --seed 3 --lang en \
  --data-dir "$data" > "$scratch/out.txt" 2> "$scratch/err.txt"
code=$?
[ $code -eq 0 ] || { echo "FAIL: the window bot exited $code"; tail -n 20 "$scratch/out.txt"; fail=1; }
grep -qx "autoplay: collection: 2 snapshots" "$scratch/out.txt" || { echo "FAIL: the collection did not show 2 snapshots"; cat "$scratch/out.txt"; fail=1; }
grep -q "^autoplay: meta screens: equipped filer ., machine ., sticker .; settings switched and back$" "$scratch/out.txt" ||
  { echo "FAIL: no tour of the meta screens"; cat "$scratch/out.txt"; fail=1; }
grep -q "gave up" "$scratch/out.txt" && { echo "FAIL: the bot gave up on a meta screen"; fail=1; }

shots=("$data"/Resources/SnapShot/snap_*.png)
[ "${#shots[@]}" -eq 2 ] || { echo "FAIL: ${#shots[@]} snapshot files, not 2"; ls -la "$data/Resources/SnapShot"; fail=1; }
for f in "${shots[@]}"; do
  [ -f "$f" ] || continue
  read -r w h sd < <("$CONVERT" "$f" -format "%w %h %[fx:standard_deviation]\n" info:)
  [ "$w" -eq "$h" ] && [ "$w" -ge 300 ] || { echo "FAIL: $f is ${w}x${h}, not the square nail area"; fail=1; }
  awk -v s="$sd" 'BEGIN { exit !(s > 0.03) }' || { echo "FAIL: $f is flat (deviation $sd)"; fail=1; }
done

[ $fail -eq 0 ] && echo "window_meta: all checks passed"
exit $fail
