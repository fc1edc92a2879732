#!/usr/bin/env bash
# The game's speed and memory as `zelvar --stats` reports them, against the goals: first frame
# within 60 ms of start, frame CPU p99 at most 8 ms at 540x960 with software rendering, no frame
# above 33 ms while the computer searches, peak memory at most 60 MB.
# Runs a puzzle session and a free game against the computer (so frames are counted while it
# searches), headless and, when xvfb-run is there, in a window under Xvfb.
# Usage: bench/game/game_stats.sh [zelvar]   (default: build/release/app/game/zelvar)
set -euo pipefail
cd "$(dirname "$0")/../.."
zelvar=${1:-build/release/app/game/zelvar}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A puzzle: pick pieces up, drop them back, ask for a hint, retry; then a free game in which the
# computer answers four moves (a second each).
cat > "$work/puzzle.script" <<'STEPS'
wait 0.5
drag a2 a2
wait 0.5
key h
wait 2
key r
wait 1
tap-square b2
wait 0.5
tap-square b2
wait 1
quit
STEPS
cat > "$work/free.script" <<'STEPS'
wait 0.3
drag e2 e4
wait 2.5
drag d2 d4
wait 2.5
drag g1 f3
wait 2.5
drag b1 c3
wait 2.5
quit
STEPS

run() {  # mode, script, start options...
  local mode=$1 script=$2; shift 2
  local data="$work/data-$mode-$(basename "$script")"
  if [ "$mode" = windowed ]; then
    SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1080x1920x24" \
      "$zelvar" --data-dir "$data" --date 2026-12-21T09:00 --script "$script" --stats "$@" 2>/dev/null
  else
    "$zelvar" --headless --data-dir "$data" --date 2026-12-21T09:00 --script "$script" --stats "$@" 2>/dev/null
  fi
}

modes=(headless)
command -v xvfb-run >/dev/null && modes+=(windowed)
for mode in "${modes[@]}"; do
  for session in puzzle free; do
    options=()
    [ "$session" = free ] && options=(--free white)
    echo "== $mode, $session"
    run "$mode" "$work/$session.script" "${options[@]}" | tee "$work/$mode-$session.stats"
  done
done

echo "== against the goals"
python3 - "$work" <<'PY'
import glob, re, sys
failed = False
for path in sorted(glob.glob(sys.argv[1] + '/*.stats')):
    text = open(path).read()
    first = float(re.search(r'first frame: ([\d.]+) ms', text).group(1))
    p99, searching = map(float, re.search(r'p99 ([\d.]+) ms, max [\d.]+ ms, max while searching ([\d.]+) ms', text).groups())
    memory = float(re.search(r'peak memory: ([\d.]+) MB', text).group(1))
    checks = [('first frame', first, 60), ('frame cpu p99', p99, 8), ('max while searching', searching, 33),
              ('peak memory', memory, 60)]
    name = path.rsplit('/', 1)[1][:-6]
    verdicts = ', '.join(f'{label} {value:g} {"<=" if value <= goal else ">"} {goal}' for label, value, goal in checks)
    failed |= any(value > goal for _, value, goal in checks)
    print(f'{name}: {verdicts}')
print('all within the goals' if not failed else 'some figures are over their goals')
PY
