#!/usr/bin/env bash
# The game's command line: a headless run of N frames exits 0; bad options exit 2 with one line.
set -u
bin="$1"
scratch="$2/command_line"
rm -rf "$scratch"; mkdir -p "$scratch"
fail=0

"$bin" --headless --frames 60 --data-dir "$scratch/data" --seed 7 > "$scratch/out.txt" 2>&1
code=$?
if [ $code -ne 0 ]; then echo "FAIL: --headless --frames 60 exited $code"; cat "$scratch/out.txt"; fail=1; fi
[ -f "$scratch/data/logs/nailsalon.log" ] || { echo "FAIL: no log file in the data folder"; fail=1; }
grep -q '"k":"progress"' "$scratch/data/preferences.jsonl" 2>/dev/null || { echo "FAIL: no saved progress after the run"; fail=1; }

for args in "--frobnicate" "--frames" "--frames many" "--seed -3" "--autoplay many" "--screenshot x.png" \
            "--lang x" "--lang ../en" "--lang zh_TW." "--lang zh--TW" "--layered-nails" "--layered-nails maybe" \
            "--window" "--window 540" "--window 540x" "--window x960" "--window 10x10" "--window 540x960x2" "--window big"; do
  # shellcheck disable=SC2086
  "$bin" --headless $args > "$scratch/bad.txt" 2>&1
  code=$?
  lines=$(wc -l < "$scratch/bad.txt")
  if [ $code -ne 2 ] || [ "$lines" -ne 1 ]; then
    echo "FAIL: '$args' exited $code with $lines lines:"; cat "$scratch/bad.txt"; fail=1
  fi
done

# Language codes in any case; a Traditional Chinese locale reads the English table.
"$bin" --headless --frames 1 --data-dir "$scratch/data" --lang JA > "$scratch/lang.txt" 2>&1 \
  && grep -q "systemLanguage>>>Japanese" "$scratch/lang.txt" || { echo "FAIL: --lang JA"; cat "$scratch/lang.txt"; fail=1; }
LC_ALL= LC_MESSAGES= LANG=zh_TW.UTF-8 "$bin" --headless --frames 1 --data-dir "$scratch/data" > "$scratch/lang.txt" 2>&1 \
  && grep -q "systemLanguage>>>ChineseTraditional" "$scratch/lang.txt" || { echo "FAIL: LANG=zh_TW.UTF-8"; fail=1; }

# A data folder given on the command line that cannot be a folder stops at once, leaving the
# file in its way as it was.
printf 'keep me' > "$scratch/a-file"
"$bin" --headless --frames 1 --data-dir "$scratch/a-file" > "$scratch/bad-dir.txt" 2>&1
rc=$?
[ $rc -eq 2 ] && grep -q -- "--data-dir .* is not a folder" "$scratch/bad-dir.txt" \
  && [ "$(cat "$scratch/a-file")" = "keep me" ] || { echo "FAIL: a file as --data-dir (exit $rc)"; fail=1; }
"$bin" --headless --frames 1 --data-dir "$scratch/a-file/data" > "$scratch/bad-dir.txt" 2>&1
rc=$?
[ $rc -eq 2 ] || { echo "FAIL: --data-dir under a file (exit $rc)"; fail=1; }
# A folder where the store should be: the game says so once and plays on in memory.
mkdir -p "$scratch/folder-store/preferences.jsonl/kept"
"$bin" --headless --frames 30 --data-dir "$scratch/folder-store" > "$scratch/folder-store.txt" 2>&1
rc=$?
[ $rc -eq 0 ] && [ "$(grep -c "cannot read .*preferences.jsonl (a folder is in its place)" "$scratch/folder-store.txt")" = 1 ] \
  && grep -q "Progress cannot be saved" "$scratch/folder-store.txt" && [ -d "$scratch/folder-store/preferences.jsonl/kept" ] \
  || { echo "FAIL: a folder as the store (exit $rc)"; fail=1; }

for option in --data-dir --version --window --fullscreen; do
  "$bin" --help | grep -q -- "$option" || { echo "FAIL: --help does not list $option"; fail=1; }
done
version=$("$bin" --version); code=$?
[ $code -eq 0 ] && echo "$version" | grep -qx 'nailsalon [0-9]*\.[0-9]*\.[0-9]*' || { echo "FAIL: --version exited $code with '$version'"; fail=1; }

# Without a display the window run says so in one line and fails, instead of running unseen.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --frames 5 --data-dir "$scratch/data" > "$scratch/nodisplay.txt" 2>&1
code=$?
if [ $code -eq 0 ] || [ "$(wc -l < "$scratch/nodisplay.txt")" -ne 1 ] || ! grep -q "no display.*--headless" "$scratch/nodisplay.txt"; then
  echo "FAIL: without a display the game exited $code with:"; cat "$scratch/nodisplay.txt"; fail=1
fi
# A display that is not there: the same, naming it.
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9876 "$bin" --frames 5 --data-dir "$scratch/data" > "$scratch/gone.txt" 2>&1
code=$?
if [ $code -eq 0 ] || [ "$(wc -l < "$scratch/gone.txt")" -ne 1 ] || ! grep -q "':9876' cannot be reached" "$scratch/gone.txt"; then
  echo "FAIL: with an unreachable display the game exited $code with:"; cat "$scratch/gone.txt"; fail=1
fi
[ $fail -eq 0 ] && echo "command line: all checks passed"
exit $fail
