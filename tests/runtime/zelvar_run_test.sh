#!/usr/bin/env bash
# Runs the game program on a play script, headless or in a real window under Xvfb, and checks what
# a player would: the expected texts are on the screen, the screenshot has the screen's size, a
# failed expectation ends the run with one line and a non-zero exit, --stats reports (leaving out the
# start-up and the screenshots' frames, and the launcher's memory), a plain start shows the home
# screen and a start option plays at once with the home screen behind the game.
# A fresh data folder reaches the first level of "Mate in 2" through the home screen, the group list
# and the level pages: what it shows is read from the shipped catalogue (the side to move, and a
# square with its piece).
# Usage: zelvar_run_test.sh <zelvar> <headless|windowed> <artefact folder> <catalogue file>
set -euo pipefail
zelvar=$1
mode=$2
out=$3
catalogue=$4
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

read -r side square piece < <(python3 - "$catalogue" <<'PY'
import sys
record = next(line for line in open(sys.argv[1]) if line.strip() and not line.startswith('#'))
placement, side = record.split(',')[1].split()[:2]
for rank_index, rank in enumerate(placement.split('/')):
    file = 0
    for char in rank:
        if char.isdigit():
            file += int(char)
            continue
        print('White' if side == 'w' else 'Black', 'abcdefgh'[file] + str(8 - rank_index), char)
        sys.exit()
PY
)
wrong=$([ "$piece" = q ] && echo n || echo q)

script="$out/$mode.script"
cat > "$script" <<STEPS
wait 0.5
expect-screen main
press Puzzles
wait 0.5
press Mate 2
wait 0.5
expect-screen level_select
press 1
wait 0.5
expect-screen game
expect-text Mate in 2
expect-text $side to Move
expect-square $square $piece
screenshot $out/$mode.png
quit
STEPS

run() {
  if [ "$mode" = windowed ]; then
    # SDL's software renderer: Xvfb has no GPU, and the figures compare with the headless run.
    SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1080x1920x24" "$zelvar" "$@"
  else
    "$zelvar" --headless "$@"
  fi
}

# --date fixes the device clock, so the run is the same whatever day it is.
run --data-dir "$data" --date 2026-12-21T09:00 --script "$script" --stats > "$out/$mode.stats" 2> "$out/$mode.log"
cat "$out/$mode.stats"
grep -q '^first frame: [0-9.]* ms$' "$out/$mode.stats"
for figure in wall cpu; do
  grep -q "^frame $figure: median [0-9.]* ms, p99 [0-9.]* ms, max [0-9.]* ms, max while searching [0-9.]* ms$" \
    "$out/$mode.stats"
done
grep -q '^frames: [0-9]* counted, 1 with a screenshot left out$' "$out/$mode.stats"
grep -q '^peak memory: [0-9.]* MB$' "$out/$mode.stats"

# Ten frames, a screenshot's frame and ten more: 21 frames, of which the first is start-up. Started
# by a process that has touched 600 MB, the peak is still the game's own.
printf 'frames 10\nscreenshot %s\nframes 10\nquit\n' "$out/$mode-counted.png" > "$out/$mode-counted.script"
python3 - "$zelvar" "$mode" "$data" "$out/$mode-counted.script" > "$out/$mode-counted.stats" 2> "$out/$mode-counted.log" <<'PY'
import os, shutil, sys
zelvar, mode, data, script = sys.argv[1:]
ballast = bytearray(b'\x01') * (600 << 20)
command = [zelvar, '--data-dir', data, '--fixed-step', '0.0166667', '--script', script, '--stats']
if mode == 'windowed':
    os.environ['SDL_RENDER_DRIVER'] = 'software'
    command = [shutil.which('xvfb-run'), '-a', '-s', '-screen 0 1080x1920x24'] + command
else:
    command.insert(1, '--headless')
os.execv(command[0], command)
PY
cat "$out/$mode-counted.stats"
grep -qx 'frames: 19 counted, 1 with a screenshot left out' "$out/$mode-counted.stats"
awk '/^peak memory:/ { exit !($3 < 500) }' "$out/$mode-counted.stats"
python3 - "$out/$mode.png" <<'PY'
import struct, sys
with open(sys.argv[1], 'rb') as png:
    header = png.read(24)
assert header[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
width, height = struct.unpack('>II', header[16:24])
assert (width, height) == (540, 960), f'screenshot is {width}x{height}'
PY

# A wrong expectation: exit 1 and one line naming the step and what was seen.
printf 'frames 2\nexpect-square %s %s\n' "$square" "$wrong" > "$out/$mode-failing.script"
if run --data-dir "$data" --level 2 1 --script "$out/$mode-failing.script" > /dev/null 2> "$out/$mode-failing.log"; then
  echo "a failed expectation did not fail the run"; exit 1
fi
grep -qx "script line 2: expect-square $square $wrong: saw $piece" "$out/$mode-failing.log"
# A start option plays at once, over the home screen: the back key returns there.
printf 'wait 0.5\nexpect-screen game\nexpect-text Mate in 3\nkey escape\nwait 0.5\nexpect-screen main\nquit\n' \
  > "$out/$mode-level.script"
run --data-dir "$data" --level 3 1 --script "$out/$mode-level.script" > /dev/null 2> "$out/$mode-level.log"
echo "$mode run passed"
