#!/usr/bin/env bash
# The game's start-up, frames and memory beside the floor program's (floor.c) from the same run,
# against the goals: first frame at most 3x the floor's, no frame above 8 ms of CPU or 16 ms of wall
# time at 540x960 with software rendering, peak memory at most 2.5x the floor's, and no frame above
# 33 ms while the computer searches.
# Runs a puzzle session (the first level of Mate in 2) and a free game against the computer (so
# frames are counted while it searches), headless and, when xvfb-run is there, in a window under
# Xvfb. Both programs are timed from outside by frame_times.c; the first frame is the median of five
# starts; "while searching" is `--stats`'s, since only the game knows when it searches.
# Usage: bench/game/game_stats.sh [zelvar]   (default: build/release/app/game/zelvar)
set -euo pipefail
cd "$(dirname "$0")/../.."
zelvar=${1:-build/release/app/game/zelvar}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/game/timing.sh

# A puzzle: pick pieces up, drop them back, ask for a hint, retry; then a free game in which the
# computer answers four moves (a second each).
cat > "$work/puzzle.script" <<'STEPS'
wait 0.5
expect-screen game
expect-text Mate in 2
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
expect-screen game
quit
STEPS
cat > "$work/free.script" <<'STEPS'
wait 0.3
expect-screen game
drag e2 e4
wait 2.5
drag d2 d4
wait 2.5
drag g1 f3
wait 2.5
drag b1 c3
wait 2.5
expect-screen game
quit
STEPS
# The first frame is also taken over four more starts, each into a fresh data folder.
printf 'frames 1\nexpect-screen game\nquit\n' > "$work/start.script"
declare -A session_options=([puzzle]="--level 2 1" [free]="--free white")

game() {  # mode, session, times file, script, data folder
  local options=(--data-dir "$5" --date 2026-12-21T09:00 --script "$4" --stats)
  [ "$1" = headless ] && options+=(--headless)
  # shellcheck disable=SC2086
  timed "$1" "$3" "$zelvar" "${options[@]}" ${session_options[$2]} > "$3.stats" 2> "$3.log" ||
    { echo "$1 $2 run failed:"; tail -3 "$3.log"; exit 1; }
}

modes=(headless)
[ -n "$have_window" ] && modes+=(windowed)
for mode in "${modes[@]}"; do
  floor "$mode" "$work/$mode.floor"
  for session in puzzle free; do
    game "$mode" "$session" "$work/$mode-$session.times" "$work/$session.script" "$work/data-$mode-$session"
    for start in 1 2 3 4; do
      game "$mode" "$session" "$work/$mode-$session.times.starts" "$work/start.script" "$work/data-$mode-$session-$start"
    done
  done
done

python3 - "$work" "${modes[@]}" <<'PY'
import os, re, sys
sys.path.insert(0, "bench/game")
import frame_report

work, modes = sys.argv[1], sys.argv[2:]
verdicts = []
for mode in modes:
    def timed(name):
        [run] = frame_report.runs(os.path.join(work, name))
        return run.with_starts(frame_report.runs(os.path.join(work, name + ".starts")))
    floor = timed(mode + ".floor")
    for session in ("puzzle", "free"):
        name = "%s-%s.times" % (mode, session)
        run = timed(name)
        stats = open(os.path.join(work, name + ".stats")).read()
        searching = {name: float(re.search(r"frame %s: .*max while searching ([\d.]+) ms" % name, stats).group(1))
                     for name in ("wall", "cpu")}
        print("== %s, %s" % (mode, session))
        print("\n".join(frame_report.run_lines(run, floor)))
        print("max while searching (--stats): wall %.2f ms, cpu %.2f ms" % (searching["wall"], searching["cpu"]))
        checks = frame_report.verdicts(run, floor)
        checks.append(("max while searching %.2f ms, goal 33 ms" % searching["wall"], searching["wall"] <= 33))
        verdicts.append(frame_report.verdict_line("%s %s" % (mode, session), checks))
print("== against the goals")
print("\n".join(verdicts))
print("all within the goals" if "MISSED" not in "".join(verdicts) else "some figures are over their goals")
PY
