#!/usr/bin/env bash
# What the level pages cost, against the goals: no frame above 16 ms for a page swipe or a typed jump
# at 540x960 with software rendering (headless zelvar renders with SDL's software renderer), and
# resident memory flat over 1,000 swipes. On Mate 2's level pages (1,927 levels, 97 pages):
#  - frames: 20 swipes forward, 20 back, 10 jumps by typed page number, each frame's main-thread CPU
#    time taken by the preloaded shim of frame_times.c; the frames of getting there (home, group
#    list, level page) are those of a run that stops there, and are left out;
#  - memory: the resident set (VmRSS) read from /proc after a first round of 20 swipes, half-way
#    through 1,000 more and after them (each moment marked by a screenshot the script writes), and
#    --stats' peak.
# A swipe takes 0.42 s of game time (a fixed step never runs ahead of the clock), so the memory run
# lasts about seven minutes.
# Usage: bench/game/level_pages.sh [zelvar] [swipes]   (default: build/release/app/game/zelvar 1000)
set -euo pipefail
cd "$(dirname "$0")/../.."
zelvar=${1:-build/release/app/game/zelvar}
swipes=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/frame_times.so" bench/game/frame_times.c -ldl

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

run() {  # name, script, extra options...
  local name=$1 script=$2; shift 2
  ZELVAR_FRAME_TIMES="$work/$name.times" LD_PRELOAD="$work/frame_times.so" \
    "$zelvar" --headless --data-dir "$work/data-$name" --fixed-step 0.0166667 --date 2026-03-01T10:00 \
    --script "$script" --stats "$@" 2>/dev/null | grep -E '^(first frame|frame cpu|peak memory)' | sed "s/^/$name: /"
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
run reached "$work/reached.script" >/dev/null
run pages "$work/pages.script"
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
def frames(name):
    return [float(line) for line in open("%s/%s.times" % (work, name)) if not line.startswith("start")]
reached = len(frames("reached"))
pages = frames("pages")[reached:]
worst = max(pages)
over = [i for i, spent in enumerate(pages) if spent > 16.0]
print("pages: %d frames of swipes and jumps, median %.2f ms, max %.2f ms; %d above 16 ms: %s 16 ms"
      % (len(pages), sorted(pages)[len(pages) // 2], worst, len(over), "within" if worst <= 16.0 else "above"))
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
rss() { awk '/^VmRSS/ { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status"; }
"$zelvar" --headless --data-dir "$work/data-memory" --fixed-step 0.0166667 --date 2026-03-01T10:00 \
  --script "$work/memory.script" --stats > "$work/memory.out" 2>/dev/null &
pid=$!
for moment in before halfway after; do
  while [ ! -s "$work/$moment.png" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  sleep 0.3
  echo "resident $moment: $(rss "$pid")"
done
wait "$pid"
# The kernel's peak resident figure is brought up to date lazily and may lag the /proc readings.
grep -E '^(frame cpu|peak memory)' "$work/memory.out" | sed 's/^/memory run: /'
