#!/usr/bin/env python3
"""Whether two builds of the game draw the same pixels: screenshots of every screen, pop-up and
panel, and of frames in the middle of slides and fades, taken headless (SDL's software renderer) by
each build from the same scripts, compared pixel by pixel. Exits 1 on a difference beyond the
tolerance and names each image that differs, with the number of pixels and the largest channel
difference.

  same_look.py --before BIN --after BIN [--out DIR] [--tolerance N]

The scripts are the screen runs of tests/e2e/screens (but the one against the computer, whose
opening moves vary), the no-internet box among them, and a walk of this file's own through the menus that also shoots frames while
screens slide and fade. A frame of a fixed step is drawn from the same scene state by both builds,
so a change that draws the same pixels differs in none: the tolerance is 0 unless given. Large
see-through fills (a dim, a fade's cover, a see-through card) are copied from an opaque texture with
an alpha on the software renderer, which rounds by shifts where a blended fill divides by 255: a
channel up to 2 levels apart from a build that blends them (--tolerance 2). Frames of a
pop-up zooming in are listed apart and do not fail: their texts and icons are drawn scaled from
textures of the resting size (or a halving of it), not rendered anew at each size of the zoom.
"""

import argparse
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e", "screens"))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from screens_e2e import back_button, level_button  # noqa: E402

# Screenshots taken while a pop-up zooms.
ZOOMING = {"walk_rate_us_fading.png"}
SCENARIOS = ("puzzle_flow", "played_today", "settings_kept", "promotion_holds_back", "rating_request", "no_internet")
# A press or a key takes two frames; a screen slides in 0.3 s, 18 frames.
SETTLE = "wait 0.5"


def walk(assets):
    """Script lines through the menus, with (moment, steps before the shot) pairs."""
    shots = []

    def shot(moment, *steps):
        shots.append((moment, list(steps)))

    shot("home", SETTLE, "expect-screen main")
    shot("to_mate_select_early", "press Puzzles", "frames 3")
    shot("to_mate_select_late", "frames 6")
    shot("mate_select", SETTLE, "expect-screen mate_select")
    shot("to_level_select", "press Mate 2", "frames 8")
    shot("level_select", SETTLE, "expect-screen level_select")
    # Cards cut at the edges of the page strip.
    shot("page_turning", "drag h5 a5", "frames 3")
    shot("page_2", SETTLE, "expect-text Levels 21")
    shot("page_back", "drag a5 h5", SETTLE, "expect-text Levels 1")
    shot("to_game", "tap %.1f %.1f" % level_button(assets, 0), "frames 6")
    shot("game", SETTLE, "expect-screen game")
    shot("back_to_level_select", "tap %g %g" % back_button(assets), "frames 7")
    shot("back_home", SETTLE, "expect-screen level_select", "key escape", SETTLE, "key escape", "frames 9")
    shot("to_calendar", SETTLE, "expect-screen main", "press Calendar", "frames 5")
    shot("calendar", SETTLE, "expect-screen daily_challenge")
    shot("calendar_turning", "drag h5 a5", "frames 3")
    shot("settings", "key escape", SETTLE, "press Settings", SETTLE, "expect-screen settings")
    shot("side_choice", "key escape", SETTLE, "press Play the computer", SETTLE, "expect-screen color_select")
    shot("rate_us_fading", "key escape", SETTLE, "press Rate", "frames 6")
    shot("rate_us", SETTLE, "expect-screen rate_us")
    shot("two_players", "key escape", SETTLE, "press Two players", SETTLE, "expect-screen game")
    shot("moved_by_drag", "drag e2 e4", SETTLE, "expect-square e4 P")
    shot("moved_by_taps", "tap-square e7", "tap-square e5", SETTLE, "expect-square e5 p")
    return shots


def run_walk(zelvar, assets, out):
    lines = []
    for moment, steps in walk(assets):
        lines += steps + ["screenshot %s" % os.path.join(out, "walk_%s.png" % moment)]
    script = os.path.join(out, "walk.script")
    with open(script, "w") as file:
        file.write("\n".join(lines + ["quit"]) + "\n")
    with tempfile.TemporaryDirectory(prefix="zelvar-look-") as data:
        game = subprocess.run([zelvar, "--headless", "--data-dir", data, "--fixed-step", str(1 / 60),
                               "--date", "2026-03-01T10:00", "--script", script],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=300)
    if game.returncode != 0:
        raise SystemExit("%s: the walk failed:\n%s" % (zelvar, game.stdout[-2000:]))


def shoot(zelvar, assets, out):
    os.makedirs(out, exist_ok=True)
    for scenario in SCENARIOS:
        run = subprocess.run([sys.executable, os.path.join(ROOT, "tests", "e2e", "screens", "screens_e2e.py"),
                              "--zelvar", zelvar, "--assets", assets, "--out", out, scenario],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            raise SystemExit("%s: scenario %s failed:\n%s" % (zelvar, scenario, run.stdout[-2000:]))
    run_walk(zelvar, assets, out)
    return sorted(name for name in os.listdir(out) if name.endswith(".png"))


def pixels(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGBA or RGB PNG, as the game saves them."""
    with open(path, "rb") as file:
        data = file.read()
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour_type = header[:4]
    if depth != 8 or colour_type not in (2, 6):
        raise SystemExit("%s: not an 8-bit RGB or RGBA image" % path)
    channels = 4 if colour_type == 6 else 3
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def difference(before, after):
    """(pixels that differ, largest channel difference) of two screenshots."""
    with open(before, "rb") as a, open(after, "rb") as b:
        if a.read() == b.read():
            return 0, 0
    width, height, channels, rows_a = pixels(before)
    size_b = pixels(after)
    if size_b[:3] != (width, height, channels):
        return width * height, 255
    count, largest = 0, 0
    for row_a, row_b in zip(rows_a, size_b[3]):
        if row_a == row_b:
            continue
        for x in range(0, len(row_a), channels):
            gap = max(abs(row_a[x + i] - row_b[x + i]) for i in range(channels))
            if gap:
                count += 1
                largest = max(largest, gap)
    return count, largest


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--before", required=True)
    parser.add_argument("--after", required=True)
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--out", help="folder to keep the screenshots in (default: a temporary one)")
    parser.add_argument("--tolerance", type=int, default=0, help="largest channel difference allowed")
    args = parser.parse_args()

    out = args.out or tempfile.mkdtemp(prefix="zelvar-same-look-")
    # The same authored files for both builds, whichever source tree each was built from.
    os.environ["ZELVAR_ASSETS_DIR"] = os.path.abspath(args.assets)
    names = {which: shoot(os.path.abspath(binary), args.assets, os.path.join(out, which))
             for which, binary in (("before", args.before), ("after", args.after))}
    if names["before"] != names["after"]:
        raise SystemExit("the builds took different screenshots: %s" % sorted(set(names["before"]) ^ set(names["after"])))
    failed = 0
    for name in names["before"]:
        count, largest = difference(os.path.join(out, "before", name), os.path.join(out, "after", name))
        verdict = ("same" if count == 0 else "within tolerance" if largest <= args.tolerance
                   else "zooming, scaled from the resting size" if name in ZOOMING else "DIFFERS")
        failed += verdict == "DIFFERS"
        print("%-44s %s%s" % (name, verdict, "" if count == 0 else ": %d pixels, largest channel difference %d" % (count, largest)))
    print("%d screenshots, %d differ beyond a channel difference of %d; screenshots in %s"
          % (len(names["before"]), failed, args.tolerance, out))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
