#!/usr/bin/env bash
# The layer check on scratch trees: each case plants one include and expects the check to pass or
# to fail naming it.
set -uo pipefail
check="$(dirname "$0")/../../scripts/check-layers.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every folder the check has a rule for must exist.
folders=$(grep -oE '^src/[a-z_/]+' "$check")

# expected result | file | include
cases='
pass | src/ui/home/a.cpp         | view/game_controls.h
pass | src/ui/screens_file/a.cpp | ui/popups/pop_up.h
pass | src/ui/popups/a.cpp       | ui/screens/screen.h
pass | src/ui/screens/a.cpp      | ui/screens/screen.h
pass | src/view/a.h              | chess/move.h
fail | src/ui/home/a.cpp         | puzzle/game/game_manager.h
fail | src/ui/game_screen/a.h    | engine/search.h
fail | src/ui/home/a.cpp         | players/player.h
fail | src/ui/screens/a.cpp      | ui/popups/pop_up.h
fail | src/ui/fades/a.cpp        | ui/screens_file/screens_file.h
fail | src/ui/widgets/a.cpp      | ui/home/main_screen.h
fail | src/view/a.h              | ui/screens/screen.h
fail | src/view/a.h              | puzzle/game/game_manager.h
'

failed=0
while IFS='|' read -r expected file header; do
  expected=$(echo $expected) file=$(echo $file) header=$(echo $header)
  [ -n "$expected" ] || continue
  rm -rf "$scratch/src"
  for folder in $folders; do mkdir -p "$scratch/$folder"; done
  mkdir -p "$(dirname "$scratch/$file")"
  printf '#pragma once\n#  include "%s"\n' "$header" >"$scratch/$file"
  output=$("$check" "$scratch" 2>&1)
  status=$?
  if [ "$expected" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: $file including $header should pass; the check said: $output"
    failed=1
  elif [ "$expected" = fail ] && { [ $status -ne 1 ] || ! grep -qF "$file:2: includes \"$header\"" <<<"$output"; }; then
    echo "FAIL: $file including $header should fail and be named; the check said ($status): $output"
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
