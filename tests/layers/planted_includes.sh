#!/usr/bin/env bash
# The layer check must catch an include against the order: in a copy of the code, each row below
# plants one #include in a file of one folder, and the check has to fail naming that file and
# line; the untouched copy has to pass, so the failure is the planted line's.
# Usage: planted_includes.sh SOURCE_DIR WORK_DIR RULE...
set -u
src="$1"; work="$2"; shift 2
rules=("$@")
check="$src/.ci/check_layers"
fail=0

folders=()
for rule in "${rules[@]}"; do
  top="${rule%%=*}"; top="${top%%/*}"
  [[ " ${folders[*]} " == *" $top "* ]] || folders+=("$top")
done
rm -rf "$work"
mkdir -p "$work/tree"
for f in "${folders[@]}"; do
  [ -d "$src/$f" ] || continue
  (cd "$src" && find "$f" \( -name '*.h' -o -name '*.cpp' \) -type f -print0 | xargs -0 cp --parents -t "$work/tree")
done
tree="$work/tree"
# The folders around the game are there too, so an include of them is seen as one.
mkdir -p "$tree/tests" "$tree/bench"

run_check() { bash "$check" "$tree" "${rules[@]}" > "$work/out" 2>&1; }

if ! run_check; then
  echo "FAIL: the unchanged copy does not pass the layer check:"; cat "$work/out"; exit 1
fi

# The first source file of a folder, so the rows hold whatever the folder comes to contain.
first_file() { (cd "$tree" && find "$1" -maxdepth 1 -name "*.$2" -type f | sort | head -n 1); }

# folder|extension|planted include line|why it is against the order
rows=(
  "hub|cpp|#include \"content/GameContent.h\"|the salon front reaching up into the scene content"
  "hub|cpp|#include \"bot/AutoPlayer.h\"|game code reaching the player bot"
  "progress|h|#include \"framework/GameFlow.h\"|the bottom layer's header including a layer above"
  "preparation|cpp|#include \"marble/MarbleStep.h\"|one procedure including a sibling procedure"
  "decoration|cpp|#include \"level/PlayPhasesControl.h\"|a procedure including the level's sequencer"
  "services|cpp|#include \"meta/CollectionState.h\"|services including a screen"
  "content|cpp|#include \"bot/PowderingBot.h\"|content including the bot above it"
  "bot|cpp|#include \"app/GameApp.h\"|the bot including the program"
  "engine/core|cpp|#include \"hub/HubState.h\"|the engine including game code"
  "engine/core|h|#include \"engine/render/Mesh.h\"|an engine module including a module above it"
  "engine/ui|cpp|#include \"engine/backend/sdl/SdlPlatform.h\"|an engine module including the window backend"
  "level|cpp|#include \"tests/hub/HubFixture.h\"|game code including a test folder"
  "level|cpp|#include <SDL.h>|game code seeing SDL"
)
for row in "${rows[@]}"; do
  IFS='|' read -r folder ext planted why <<< "$row"
  file="$(first_file "$folder" "$ext")"
  if [ -z "$file" ]; then echo "FAIL: no .$ext file in $folder/ to plant into"; fail=1; continue; fi
  cp "$tree/$file" "$work/original"
  printf '\n%s\n' "$planted" >> "$tree/$file"
  line="$(wc -l < "$tree/$file")"
  if run_check; then
    echo "FAIL: the check passed $file:$line: $planted ($why)"; fail=1
  elif ! grep -q "^FAIL: \./$file:$line:\|^FAIL: $file:$line:" "$work/out"; then
    echo "FAIL: the check failed, but not on $file:$line ($why):"; cat "$work/out"; fail=1
  else
    echo "caught: $file:$line: $planted ($why)"
  fi
  cp "$work/original" "$tree/$file"
done

[ $fail -eq 0 ] && echo "layers: every planted include was caught"
exit $fail
