#!/usr/bin/env bash
# The layer check on scratch trees: each case plants one line in a file and expects the check to
# pass, or to fail naming that line.
set -uo pipefail
check="$(dirname "$0")/../../scripts/check-layers.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every folder the check has a rule for must exist.
folders=$(grep -oE '^src/[a-z_/]+' "$check")

# expected result | file | the line planted in it
cases='
pass | src/ui/home/a.cpp         | #include "view/game_controls.h"
pass | src/ui/screens_file/a.cpp | #include "ui/popups/pop_up.h"
pass | src/ui/popups/a.cpp       | #include "ui/screens/screen.h"
pass | src/ui/screens/a.cpp      | #include "ui/screens/screen.h"
pass | src/view/a.h              | #include "chess/move.h"
pass | src/ui/home/a.h           | class Fader;
pass | src/ui/home/a.h           | class GameControls;
fail | src/ui/home/a.cpp         | #include "puzzle/game/game_manager.h"
fail | src/ui/game_screen/a.h    | #  include "engine/search.h"
fail | src/ui/home/a.cpp         | #include "players/player.h"
fail | src/ui/screens/a.cpp      | #include "ui/popups/pop_up.h"
fail | src/ui/fades/a.cpp        | #include "ui/screens_file/screens_file.h"
fail | src/ui/widgets/a.cpp      | #include "ui/home/main_screen.h"
fail | src/view/a.h              | #include "ui/screens/screen.h"
fail | src/view/a.h              | #include "puzzle/game/game_manager.h"
fail | src/ui/home/a.h           | class GameManager;
fail | src/ui/challenge/a.h      |   class DailyChallengeManager;
'

# The game's classes the declarations name, and a test double named like a view.
plant_game() {
  mkdir -p "$scratch/src/puzzle/game/fakes" "$scratch/src/puzzle/daily"
  printf 'class GameManager {};\n' >"$scratch/src/puzzle/game/game_manager.h"
  printf 'class DailyChallengeManager {};\n' >"$scratch/src/puzzle/daily/daily_challenge_manager.h"
  printf 'class Fader {};\n' >"$scratch/src/puzzle/game/fakes/game_scene_fakes.h"
}

failed=0
while IFS='|' read -r expected file planted; do
  expected=$(echo $expected) file=$(echo $file)
  planted=${planted# }
  [ -n "$expected" ] || continue
  rm -rf "$scratch/src"
  for folder in $folders; do mkdir -p "$scratch/$folder"; done
  plant_game
  mkdir -p "$(dirname "$scratch/$file")"
  printf '#pragma once\n%s\n' "$planted" >"$scratch/$file"
  output=$("$check" "$scratch" 2>&1)
  status=$?
  if [ "$expected" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: \"$planted\" in $file should pass; the check said: $output"
    failed=1
  elif [ "$expected" = fail ] && { [ $status -ne 1 ] || ! grep -qF "$file:2: " <<<"$output"; }; then
    echo "FAIL: \"$planted\" in $file should fail and be named; the check said ($status): $output"
    failed=1
  fi
done <<<"$cases"

# A rule whose folder is gone is a stale rule, not a clean tree.
rm -rf "$scratch/src/ui/menu_kit"
if "$check" "$scratch" >/dev/null 2>&1; then
  echo "FAIL: a missing folder passed"
  failed=1
fi
[ $failed -eq 0 ] && echo "every case as expected"
exit $failed
