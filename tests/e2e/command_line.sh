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

for args in "--frobnicate" "--frames" "--frames many" "--seed -3" "--autoplay many" "--screenshot x.png"; do
  # shellcheck disable=SC2086
  "$bin" --headless $args > "$scratch/bad.txt" 2>&1
  code=$?
  lines=$(wc -l < "$scratch/bad.txt")
  if [ $code -ne 2 ] || [ "$lines" -ne 1 ]; then
    echo "FAIL: '$args' exited $code with $lines lines:"; cat "$scratch/bad.txt"; fail=1
  fi
done

"$bin" --help | grep -q -- "--data-dir" || { echo "FAIL: --help does not list the options"; fail=1; }
[ $fail -eq 0 ] && echo "command line: all checks passed"
exit $fail
