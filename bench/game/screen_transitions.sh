#!/usr/bin/env bash
# What the screen transitions cost a frame, beside the floor program's frames (floor.c) from the same
# run, against the goal of no frame above 8 ms of CPU or 16 ms of wall time at 540x960 with software
# rendering (headless zelvar renders with SDL's software renderer). Plays the end-to-end screen
# scenarios of tests/e2e/screens (home → group list → level page → game, the level-to-level fades,
# the failure panel, the shop and its advert, the side choice, free games, settings, the rating
# request, an offline level past index 25) and an idle home screen. Each frame after the first loop
# pass (the start-up) is timed from outside by frame_times.c, wall time and the main thread's CPU;
# the frames that save a screenshot are left out. Prints each start's figures beside the floor's,
# and the script steps that ran when a frame went over a goal.
# Usage: bench/game/screen_transitions.sh [zelvar]   (default: build/release/app/game/zelvar)
set -euo pipefail
cd "$(dirname "$0")/../.."
zelvar=${1:-build/release/app/game/zelvar}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/game/timing.sh

floor headless "$work/headless.floor"
printf 'wait 0.5\nexpect-screen main\nwait 10\nexpect-screen main\nquit\n' > "$work/idle_1.script"
timed headless "$work/idle.times" "$zelvar" --headless --data-dir "$work/idle-data" --fixed-step 0.0166667 \
  --script "$work/idle_1.script" > /dev/null 2> "$work/idle.log" || { tail -3 "$work/idle.log"; exit 1; }

# The scenarios start the game themselves: the timer goes in through the environment, and only the
# game presents, so only the game writes.
for scenario in puzzle_flow free_play settings_kept no_internet; do
  ZELVAR_FRAME_TIMES="$work/$scenario.times" LD_PRELOAD="$work/frame_times.so" \
    python3 tests/e2e/screens/screens_e2e.py --zelvar "$zelvar" --assets assets --out "$work" --stats "$scenario" |
    grep -E '^(script line|skipped)' || true
done

python3 - "$work" <<'PY'
import glob, math, os, sys
sys.path.insert(0, "bench/game")
import frame_report

work = sys.argv[1]
STEP = 1 / 60
# Frames a step takes in the script runner; wait-computer waits for the computer and is counted as
# one frame, so the steps named after it are approximate.
FRAMES = {"tap": 2, "tap-square": 2, "press": 2, "key": 2, "drag": 4, "rdrag": 4, "screenshot": 1, "wait-computer": 1}


def timeline(script):
    """(first frame, script line) of each step that takes frames; frame 0 is the start-up pass."""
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


[floor] = frame_report.runs(os.path.join(work, "headless.floor"))
worst = {"wall": 0.0, "cpu": 0.0}
for times in sorted(glob.glob(os.path.join(work, "*.times"))):
    scenario = os.path.basename(times)[:-len(".times")]
    for number, run in enumerate(frame_report.runs(times), 1):
        print("== %s, start %d" % (scenario, number))
        print("\n".join(frame_report.run_lines(run, floor)))
        steps = timeline(os.path.join(work, "%s_%d.script" % (scenario, number)))
        # Frame i of the timer's list is frame i + 1 of the script: frame 0 was the start-up pass.
        over = [index for index, frame in enumerate(run.frames) if not frame.shot
                and (frame.wall > frame_report.FRAME_WALL_MS or frame.cpu > frame_report.FRAME_CPU_MS)]
        for name in worst:
            worst[name] = max([worst[name]] + [getattr(frame, name) for frame in run.counted()])
        # Runs of consecutive frames over a goal, with the steps they fall in.
        while over:
            end = 0
            while end + 1 < len(over) and over[end + 1] == over[end] + 1:
                end += 1
            first, last = over[0], over[end]
            span = "frame %d" % (first + 1) if first == last else "frames %d-%d" % (first + 1, last + 1)
            during = [step_at(steps, first + 1), step_at(steps, last + 1)]
            print("  over a goal: %s, max wall %.2f ms, cpu %.2f ms, during \"%s\"" % (
                span, max(frame.wall for frame in run.frames[first:last + 1]),
                max(frame.cpu for frame in run.frames[first:last + 1]),
                "\" to \"".join(sorted(set(during), key=during.index))))
            over = over[end + 1:]
floor_worst = {name: max(getattr(frame, name) for frame in floor.counted()) for name in worst}
print("== worst frame after start-up: wall %s, cpu %s; goals %g ms wall, %g ms cpu: %s" % (
    frame_report.beside(worst["wall"], floor_worst["wall"]), frame_report.beside(worst["cpu"], floor_worst["cpu"]),
    frame_report.FRAME_WALL_MS, frame_report.FRAME_CPU_MS,
    "met" if worst["wall"] <= frame_report.FRAME_WALL_MS and worst["cpu"] <= frame_report.FRAME_CPU_MS else "MISSED"))
PY
