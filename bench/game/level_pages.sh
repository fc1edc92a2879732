#!/usr/bin/env bash
# What the level pages cost, beside the floor program's figures (floor.c) from the same run, against
# the goals: no frame above 8 ms of CPU or 16 ms of wall time for a page swipe or a typed jump at
# 540x960 with software rendering (headless zelvar renders with SDL's software renderer), and
# resident memory flat over 1,000 swipes. On Mate 2's level pages (1,927 levels, 97 pages):
#  - frames: 20 swipes forward, 20 back, 10 jumps by typed page number, each frame's wall time and
#    main-thread CPU time taken from outside by frame_times.c; the frames of getting there (home,
#    group list, level page) are those of a run that stops there, and are left out;
#  - memory: the resident set (VmRSS) read from /proc after a first round of 20 swipes, half-way
#    through 1,000 more and after them (each moment marked by a screenshot the script writes, whose
#    frames are left out), and the peak.
# A swipe takes 0.42 s of game time (a fixed step never runs ahead of the clock), so the memory run
# lasts about seven minutes.
# Usage: bench/game/level_pages.sh [zelvar] [swipes]   (default: build/release/app/game/zelvar 1000)
set -euo pipefail
cd "$(dirname "$0")/../.."
zelvar=${1:-build/release/app/game/zelvar}
swipes=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/game/timing.sh
floor headless "$work/headless.floor"

# A fling from h5 to a5 crosses the strip from right to left (squares are screen points off the
# game screen); the page settles within 0.3 s.
forward='drag h5 a5
wait 0.35'
back='drag a5 h5
wait 0.35'
typed() {  # the page field, cleared, a page number, Return
  printf 'tap 220 872\nwait 0.1\nkey backspace\nkey backspace\nkey backspace\nkey backspace\n'
  for ((i = 0; i < ${#1}; i++)); do echo "key ${1:i:1}"; done
  printf 'key return\nwait 0.5\n'
}
printf 'wait 0.5\npress Puzzles\nwait 0.6\npress Mate 2\nwait 1\nexpect-screen level_select\n' > "$work/reach"
repeat() { local n; for ((n = 0; n < $1; n++)); do echo "$2"; done; }

run() {  # name, script
  timed headless "$work/$1.times" "$zelvar" --headless --data-dir "$work/data-$1" --fixed-step 0.0166667 \
    --date 2026-03-01T10:00 --script "$2" > /dev/null 2> "$work/$1.log" || { tail -3 "$work/$1.log"; exit 1; }
}

{ cat "$work/reach"; echo quit; } > "$work/reached.script"
{
  cat "$work/reach"
  repeat 20 "$forward"
  repeat 20 "$back"
  for page in 50 3 97 12 60 2 88 40 7 70; do typed "$page"; done
  echo 'expect-text Levels 1381–1400'
  echo quit
} > "$work/pages.script"
echo "== swipes and typed jumps on Mate 2's pages"
run reached "$work/reached.script"
run pages "$work/pages.script"
python3 - "$work" <<'PY'
import os, sys
sys.path.insert(0, "bench/game")
import frame_report
work = sys.argv[1]
[floor] = frame_report.runs(os.path.join(work, "headless.floor"))
[reached] = frame_report.runs(os.path.join(work, "reached.times"))
[pages] = frame_report.runs(os.path.join(work, "pages.times"))
frames = pages.counted(skip=len(reached.frames))
print("pages: %d frames of swipes and jumps" % len(frames))
print("\n".join(frame_report.frame_lines(frames, floor.counted())))
print(frame_report.verdict_line("pages", frame_report.frame_verdicts(frames)))
PY

echo "== resident memory over $swipes swipes"
# One round of 10 pages forward and back first, so the pages' texts have all been drawn once.
cycle() { repeat 10 "$forward"; repeat 10 "$back"; }
{
  cat "$work/reach"
  cycle
  echo "screenshot $work/before.png"
  echo 'wait 1'
  for ((round = 0; round < swipes / 40; round++)); do cycle; done
  echo "screenshot $work/halfway.png"
  echo 'wait 1'
  for ((round = 0; round < swipes / 40; round++)); do cycle; done
  echo "screenshot $work/after.png"
  echo 'wait 1'
  echo quit
} > "$work/memory.script"
floor_peak=$(awk '$1 == "peak" { print $2 }' "$work/headless.floor")
rss() { awk -v floor="$floor_peak" '/^VmRSS/ { printf "%.1f MB (%.1fx the floor'"'"'s peak)", $2 / 1024, $2 / 1024 / floor }' "/proc/$1/status"; }
ZELVAR_FRAME_TIMES="$work/memory.times" LD_PRELOAD="$work/frame_times.so" "$zelvar" --headless \
  --data-dir "$work/data-memory" --fixed-step 0.0166667 --date 2026-03-01T10:00 --script "$work/memory.script" \
  > /dev/null 2>&1 &
pid=$!
for moment in before halfway after; do
  while [ ! -s "$work/$moment.png" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  sleep 0.3
  echo "resident $moment: $(rss "$pid")"
done
wait "$pid"
python3 - "$work" <<'PY'
import os, sys
sys.path.insert(0, "bench/game")
import frame_report
work = sys.argv[1]
[floor] = frame_report.runs(os.path.join(work, "headless.floor"))
[memory] = frame_report.runs(os.path.join(work, "memory.times"))
print("\n".join("memory run: " + line for line in frame_report.run_lines(memory, floor)))
PY
