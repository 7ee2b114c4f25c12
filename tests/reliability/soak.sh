#!/usr/bin/env bash
# The soak: the bot plays LEVELS levels (315 by default: three cycles, through the wrap twice,
# with the VIP and master-class customers) headless in the sanitizer build. It passes with no
# sanitizer report (memory errors, undefined behaviour, leaks), no error line of the game, and
# resident memory after the last level within 10 % of that after level 10.
#   soak.sh BINARY SCRATCH [--cheat-phases]
set -u
bin="$1"
scratch="$2/soak"
shift 2
levels="${LEVELS:-315}"
rm -rf "$scratch"; mkdir -p "$scratch"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:quarantine_size_mb=16:malloc_context_size=20${ASAN_EXTRA:+:$ASAN_EXTRA}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
started=$(date +%s)
"$bin" --headless --autoplay "$levels" --print-memory --seed 315 --data-dir "$scratch/data" "$@" \
  > "$scratch/out.txt" 2> "$scratch/log.txt"
code=$?
seconds=$(( $(date +%s) - started ))
fail=0
played=$(grep -c '^autoplay: level ' "$scratch/out.txt")
sanitizer=$(grep -c -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$scratch/log.txt")
leaks=$(grep -c -E '^(Direct|Indirect) leak' "$scratch/log.txt")
errors=$(grep -c '^\[error\]' "$scratch/log.txt")
# Error lines the game writes on every start by design (the device language's log line).
expected=$(grep -c '^\[error\] systemLanguage>>>' "$scratch/log.txt")
errors=$((errors - expected))
rss() { sed -n "s/^memory: level $1 resident \([0-9]*\) KiB$/\1/p" "$scratch/out.txt"; }
at10=$(rss 10); atEnd=$(rss "$levels")
echo "soak: $played of $levels levels in ${seconds}s, exit $code; sanitizer reports $sanitizer, leaks $leaks, game errors $errors"
echo "soak: resident memory after level 10: ${at10:-?} KiB, after level $levels: ${atEnd:-?} KiB"
[ "$code" -eq 0 ] || { echo "FAIL: the game exited $code"; tail -n 5 "$scratch/out.txt"; fail=1; }
[ "$played" -eq "$levels" ] || { echo "FAIL: $played levels played, not $levels"; fail=1; }
[ "$sanitizer" -eq 0 ] && [ "$leaks" -eq 0 ] || { echo "FAIL: sanitizer reports:"; grep -E -A12 'ERROR: |runtime error:' "$scratch/log.txt" | head -n 40; fail=1; }
[ "$errors" -eq 0 ] || { echo "FAIL: error lines:"; grep '^\[error\]' "$scratch/log.txt" | grep -v systemLanguage | sort | uniq -c | head; fail=1; }
if [ -n "$at10" ] && [ -n "$atEnd" ]; then
  grow=$(( (atEnd - at10) * 1000 / at10 ))
  # Tenths of a percent, written with the sign in front (a shrink of 64 tenths is -6.4 %).
  sign=""; [ "$grow" -lt 0 ] && sign="-"
  echo "soak: memory grew by ${sign}$(( ${grow#-} / 10 )).$(( ${grow#-} % 10 )) %"
  [ "$grow" -le 100 ] || { echo "FAIL: memory grew by more than 10 %"; fail=1; }
elif [ "$levels" -ge 10 ]; then
  echo "FAIL: no memory figures"; fail=1
fi
[ $fail -eq 0 ] && echo "soak: passed"
exit $fail
