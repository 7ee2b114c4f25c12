#!/usr/bin/env bash
# A recorded session plays back to the same saved progress and the same last frame: the bot
# plays two levels while the game records, then the recording is replayed headless into an
# empty data folder, and once more in an offscreen window to compare the last frame.
set -u
bin="$1"
scratch="$2/replay"
rm -rf "$scratch"; mkdir -p "$scratch"
fail=0

store_record() { grep '"k":"progress"' "$1/preferences.jsonl"; }

# Headless: the bot's touches are recorded at the engine's input.
"$bin" --headless --autoplay 2 --cheat-phases --seed 99 --data-dir "$scratch/rec" --record "$scratch/session.jsonl" \
  > "$scratch/rec.txt" 2> "$scratch/rec.log" || { echo "FAIL: the recorded run failed"; cat "$scratch/rec.txt"; fail=1; }
head -n 1 "$scratch/session.jsonl" | grep -q '"session":"input"' || { echo "FAIL: no session header"; fail=1; }
grep -q '"e":"down"' "$scratch/session.jsonl" || { echo "FAIL: no touches were recorded"; fail=1; }
tail -n 1 "$scratch/session.jsonl" | grep -q '^{"end":[0-9]*}$' || { echo "FAIL: no end line"; fail=1; }

"$bin" --headless --replay "$scratch/session.jsonl" --data-dir "$scratch/play" > "$scratch/play.txt" 2> "$scratch/play.log" \
  || { echo "FAIL: the replay failed"; cat "$scratch/play.txt"; tail -n 5 "$scratch/play.log"; fail=1; }
frames=$(tail -n 1 "$scratch/session.jsonl" | tr -dc 0-9)
grep -qx "replay: $frames of $frames recorded frames played" "$scratch/play.txt" || { echo "FAIL: the replay did not play all $frames frames"; cat "$scratch/play.txt"; fail=1; }
if [ "$(store_record "$scratch/rec")" != "$(store_record "$scratch/play")" ]; then
  echo "FAIL: the replay ended in another saved record"
  store_record "$scratch/rec"; store_record "$scratch/play"; fail=1
fi
grep -q '"currentLevel\\":3,' "$scratch/play/preferences.jsonl" || { echo "FAIL: the replay did not reach level 3"; fail=1; }

# Three whole levels the bot plays without any cheat replay to the same game: the same saved
# record, the same event lines and the same lines the game logged (the customers' requests, the
# accessories that came, ...). Only the bot's and the recorder's own lines differ.
game_lines() { sed 's/^\[[a-z]*\] //' "$1/logs/nailsalon.log" | grep -v -e '^autoplay' -e '^replay' -e 'Recording' -e 'Replay' -e 'session'; }
"$bin" --headless --autoplay 3 --seed 5 --data-dir "$scratch/rec3" --record "$scratch/three.jsonl" \
  > "$scratch/rec3.txt" 2> /dev/null || { echo "FAIL: the recorded three-level run failed"; cat "$scratch/rec3.txt"; fail=1; }
"$bin" --headless --replay "$scratch/three.jsonl" --data-dir "$scratch/play3" > "$scratch/play3.txt" 2> /dev/null \
  || { echo "FAIL: the three-level replay failed"; cat "$scratch/play3.txt"; fail=1; }
[ "$(store_record "$scratch/rec3")" = "$(store_record "$scratch/play3")" ] || { echo "FAIL: the three-level replay ended in another record"; fail=1; }
for events in analytics.jsonl publisher_events.jsonl; do
  cmp -s "$scratch/rec3/$events" "$scratch/play3/$events" || { echo "FAIL: the replay's $events differ"; diff "$scratch/rec3/$events" "$scratch/play3/$events" | head -n 4; fail=1; }
done
if ! diff <(game_lines "$scratch/rec3") <(game_lines "$scratch/play3") > "$scratch/lines.diff"; then
  echo "FAIL: the replayed game logged other lines than the recorded one"; head -n 6 "$scratch/lines.diff"; fail=1
fi

# A damaged session file is refused with the line that is wrong, and nothing runs.
{ head -n 1 "$scratch/session.jsonl"; echo '{"f":"x"}'; } > "$scratch/bad.jsonl"
"$bin" --headless --replay "$scratch/bad.jsonl" --data-dir "$scratch/bad" > /dev/null 2> "$scratch/bad.log"
code=$?
[ $code -eq 2 ] || { echo "FAIL: a damaged session exited $code, not 2"; fail=1; }
grep -q "line 2: no frame number" "$scratch/bad.log" || { echo "FAIL: no line naming the damage"; cat "$scratch/bad.log"; fail=1; }

# In a window (offscreen GL): the last frame of the replay is the recorded one, pixel for pixel.
# 400 frames of a new player: the bot is touching the powdering screen by then (no cheat). The
# run ends with the frames, not with the level, so its exit code says the bot did not finish.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$bin" --autoplay 1 --seed 5 --frames 400 --data-dir "$scratch/wrec" --record "$scratch/window.jsonl" \
  --screenshot "$scratch/recorded.png" > "$scratch/wrec.txt" 2> "$scratch/wrec.log"
grep -q '"e":"down"' "$scratch/window.jsonl" || { echo "FAIL: the window recording holds no touches"; fail=1; }
"$bin" --replay "$scratch/window.jsonl" --data-dir "$scratch/wplay" --screenshot "$scratch/replayed.png" \
  > "$scratch/wplay.txt" 2> "$scratch/wplay.log" || { echo "FAIL: the window replay failed"; cat "$scratch/wplay.txt"; fail=1; }
if [ -f "$scratch/recorded.png" ] && [ -f "$scratch/replayed.png" ]; then
  diff=$(compare -metric AE "$scratch/recorded.png" "$scratch/replayed.png" null: 2>&1)
  [ "$diff" = "0" ] || { echo "FAIL: the replayed last frame differs in $diff pixels"; fail=1; }
else
  echo "FAIL: a last frame is missing"; fail=1
fi
[ "$(store_record "$scratch/wrec")" = "$(store_record "$scratch/wplay")" ] || { echo "FAIL: the window replay ended in another record"; fail=1; }

[ $fail -eq 0 ] && echo "replay: all checks passed"
exit $fail
