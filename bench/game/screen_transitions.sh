#!/usr/bin/env bash
# What the screen transitions cost a frame, against the goal of no frame above 16 ms at 540x960
# with software rendering (headless zelvar renders with SDL's software renderer). Plays the
# end-to-end screen scenarios of tests/e2e/screens (home → group list → level page → game, the
# level-to-level fades, the failure panel, the shop and its advert, the side choice, free games,
# settings, the rating request, an offline level past index 25) without their screenshots, and an idle home screen for the baseline. Prints each run's
# `--stats` lines, then the main thread's CPU time of every frame (a preloaded shim times the frames
# from one present to the next) as the worst frame after the first, and the script steps that ran
# when a frame went over 16 ms.
# Usage: bench/game/screen_transitions.sh [zelvar]   (default: build/release/app/game/zelvar)
set -euo pipefail
cd "$(dirname "$0")/../.."
zelvar=${1:-build/release/app/game/zelvar}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/frame_times.so" bench/game/frame_times.c -ldl

printf 'wait 0.5\nwait 10\nquit\n' > "$work/idle_1.script"
echo "== idle home screen"
ZELVAR_FRAME_TIMES="$work/idle.times" LD_PRELOAD="$work/frame_times.so" \
  "$zelvar" --headless --data-dir "$work/idle-data" --fixed-step 0.0166667 --script "$work/idle_1.script" --stats 2>/dev/null

for scenario in puzzle_flow free_play settings_kept no_internet; do
  echo "== $scenario"
  ZELVAR_FRAME_TIMES="$work/$scenario.times" LD_PRELOAD="$work/frame_times.so" \
    python3 tests/e2e/screens/screens_e2e.py --zelvar "$zelvar" --assets assets --out "$work" --stats "$scenario" |
    grep -E '^(first frame|frame cpu|peak memory|script line|skipped)'
done

echo "== frames after the first, against 16 ms"
python3 - "$work" <<'PY'
import glob, math, os, sys

work = sys.argv[1]
STEP = 1 / 60
# Frames a step takes in the script runner; wait-computer waits for the computer and is counted as
# one frame, so the steps named after it are approximate.
FRAMES = {"tap": 2, "tap-square": 2, "press": 2, "key": 2, "drag": 4, "rdrag": 4, "screenshot": 1, "wait-computer": 1}


def timeline(script):
    """(first frame, script line) of each step that takes frames."""
    steps, frame = [], 0
    for line in open(script).read().splitlines():
        verb, _, rest = line.partition(" ")
        frames = FRAMES.get(verb, 0)
        if verb == "wait":
            frames = math.ceil(float(rest) / STEP - 1e-3)
        elif verb == "frames":
            frames = int(rest)
        if frames:
            steps.append((frame, line))
            frame += frames
    return steps


def step_at(steps, frame):
    found = "(start)"
    for first, line in steps:
        if first <= frame:
            found = line
    return found


worst_all = 0.0
for times in sorted(glob.glob(os.path.join(work, "*.times"))):
    scenario = os.path.basename(times)[:-len(".times")]
    runs, current = [], None
    for line in open(times):
        if line.startswith("start"):
            current = []
            runs.append(current)
        else:
            current.append(float(line))
    for number, frames in enumerate(runs, 1):
        steps = timeline(os.path.join(work, "%s_%d.script" % (scenario, number)))
        # Frame 0 is the start-up (scene, textures, fonts) up to the first present; frame 1 is the
        # first of the loop, which lays out and rasterises every screen once.
        loop = frames[2:]
        ordered = sorted(loop)
        worst = ordered[-1]
        worst_all = max(worst_all, worst)
        print("%s run %d: %d frames, start-up %.1f ms, first frame %.1f ms; then median %.2f ms, p99 %.2f ms, max %.2f ms"
              % (scenario, number, len(frames), frames[0], frames[1], ordered[len(ordered) // 2],
                 ordered[int(0.99 * len(ordered))], worst))
        # Runs of consecutive frames over 16 ms, with the steps they fall in (the script's first
        # step runs before frame 1).
        over = [index for index, spent in enumerate(frames) if index >= 2 and spent > 16.0]
        while over:
            end = 0
            while end + 1 < len(over) and over[end + 1] == over[end] + 1:
                end += 1
            first, last = over[0], over[end]
            span = "frame %d" % first if first == last else "frames %d-%d" % (first, last)
            during = [step_at(steps, first - 1), step_at(steps, last - 1)]
            print("  %s: max %.2f ms, during \"%s\"" % (span, max(frames[first:last + 1]),
                                                        "\" to \"".join(sorted(set(during), key=during.index))))
            over = over[end + 1:]
print("worst frame after the first: %.2f ms, %s 16 ms" % (worst_all, "within" if worst_all <= 16.0 else "above"))
PY
