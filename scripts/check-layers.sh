#!/usr/bin/env bash
# Fails when a source file includes a header its folder must not see, or names a class of such a
# header by declaring it: the screens know the game only through the ports in src/view, the ports
# sit below both sides, and the screen stack, pop-ups and fades sit below the screens file that
# configures them. Prints one line per offence.
# Usage: scripts/check-layers.sh [source root]   (default: the repository's)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}

# A folder, then what no file under it may include nor declare a class of ("-"), or the only ui/
# folders it may include besides its own ("+"). Headers are named from src/, as the code includes
# them.
rules='
src/ui               - puzzle/ engine/ players/
src/view             - puzzle/ engine/ players/ board_view/ ui/ runtime/
src/ui/widgets       +
src/ui/audio         +
src/ui/screens       +
src/ui/popups        + ui/screens/
src/ui/fades         + ui/screens/
src/ui/menu_kit      + ui/widgets/
src/ui/screens_file  + ui/screens/ ui/popups/ ui/fades/ ui/widgets/
'

failures=0
report() {
  echo "$1: $2, which $3 may not"
  failures=$((failures + 1))
}

# The classes and structs declared at namespace scope in the headers under these folders of src/,
# but for their test doubles (fakes/), whose names repeat the views'.
classes_of() {
  for prefix in "$@"; do
    [ -d "$root/src/$prefix" ] || continue
    grep -rhoE '^(class|struct) [A-Za-z_][A-Za-z0-9_]*' "$root/src/$prefix" --include='*.h' --exclude-dir=fakes || true
  done | awk '{print $2}' | sort -u
}

while read -r folder mode prefixes; do
  [ -n "$folder" ] || continue
  [ -d "$root/$folder" ] || { echo "check-layers: no folder $folder under $root"; exit 2; }
  own="${folder#src/}/"
  while IFS=: read -r file line text; do
    [[ $text =~ \"([^\"]+)\" ]] || continue
    header=${BASH_REMATCH[1]}
    case $mode in
      -)
        for prefix in $prefixes; do
          [[ $header == "$prefix"* ]] && report "${file#"$root"/}:$line" "includes \"$header\"" "$folder"
        done
        ;;
      +)
        [[ $header == ui/* && $header != "$own"* ]] || continue
        allowed=no
        for prefix in $prefixes; do [[ $header == "$prefix"* ]] && allowed=yes; done
        [ $allowed = yes ] || report "${file#"$root"/}:$line" "includes \"$header\"" "$folder"
        ;;
    esac
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$root/$folder" --include='*.h' --include='*.cpp' || true)

  # A declaration names the class as surely as its header would.
  [ "$mode" = - ] || continue
  names=$(classes_of $prefixes | paste -sd'|')
  [ -n "$names" ] || continue
  while IFS=: read -r file line text; do
    [[ $text =~ (class|struct)[[:space:]]+([A-Za-z0-9_]+) ]] || continue
    report "${file#"$root"/}:$line" "declares ${BASH_REMATCH[2]}, a class of ${prefixes// /, }" "$folder"
  done < <(grep -rnE "^[[:space:]]*(class|struct)[[:space:]]+($names)[[:space:]]*;" "$root/$folder" --include='*.h' --include='*.cpp' || true)
done <<<"$rules"

if [ $failures -gt 0 ]; then
  echo "check-layers: $failures include(s) or declaration(s) against the layers"
  exit 1
fi
echo "check-layers: every include and declaration keeps to its layer"
