#!/usr/bin/env python3
"""Every screen of the game at one screen size, as `zelvar --headless --script` draws it: each
screen is reached by its buttons as a player reaches it, the layout audit of the game checks it
(`expect-layout`: no two widgets overlap, nothing lies outside the safe area or under a mask's edge,
no text is shrunk, shortened or out of its box) and a screenshot of it stays in the artefacts
folder for a person to look at. The game exits non-zero, naming the step and the faults, when a
check fails; so does this runner.

  layout_e2e.py --zelvar BIN --assets DIR --out DIR [--safe-area T,R,B,L] [--pixel-ratio R] WxH
  layout_e2e.py --zelvar BIN --assets DIR --out DIR --resize WxH [WxH ...]

With --resize one run starts at the first size and turns the window to each of the others in
turn, on the home, level and game screens. With --look (labels of the settings screen's choices,
"Light,Large") each run's data folder is first given those choices by a start of its own that
presses them, as a player does, so the runs after it start in that interface and text size.
"""

import argparse
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "screens"))

import catalogue  # noqa: E402
from catalogue import PROMOTION_KEY, square_name  # noqa: E402
from puzzle_e2e import Script  # noqa: E402
from screens_e2e import (SCREEN, SKIPPED, Run, assets_with_scene_settings, go, run_game,  # noqa: E402
                         solve_todays_challenge, wrong_move)
from stockfish import Stockfish  # noqa: E402


def check(script, name):
    """The screen as it stands: its layout audited and its picture kept."""
    script.step("expect-layout")
    script.screenshot(name)


def every_screen(assets, script, oracle):
    """Home → the group list → a level page → a puzzle (the advert banner under it) → a wrong move
    and its failure panel → its solution, a step in → retry → the hint with an empty wallet leads to
    the shop → back home → the calendar → the settings → the stats' first pages → the training menu, the themes, rated play
    and its puzzle → the rating request → the colour choice → a free game."""
    record = catalogue.levels(assets, 1)[0]
    script.step("expect-screen main")
    check(script, "home")
    go(script, "mate_select", "Puzzles")
    check(script, "group_list")
    go(script, "level_select", "Mate 2")
    check(script, "level_page")
    go(script, "game", "1")
    script.step("wait 0.5")
    check(script, "puzzle")
    script.move(wrong_move(oracle, record))
    script.step("wait 1.5")
    script.step("expect-text Why?")
    check(script, "failure_panel")
    script.step("press Solution")
    script.step("wait 0.6")
    script.step("key right")
    script.step("wait 0.4")
    check(script, "solution")
    script.step("press Retry")
    script.step("wait 0.6")
    go(script, "shop", "Hint")
    check(script, "shop")
    for screen in ("game", "level_select", "mate_select", "main"):
        script.step("key escape")
        script.step("wait %g" % SCREEN)
        script.step("expect-screen %s" % screen)
    go(script, "daily_challenge", "Calendar")
    check(script, "calendar")
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    go(script, "settings", "Settings")
    check(script, "settings")
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    go(script, "stats", "Stats")
    # Its first pages: the rating, this month's days, the groups, the first themes (the failed
    # attempt above played today).
    for page in ("rating", "days", "groups", "themes"):
        if page != "rating":
            script.step("press Next")
            script.step("wait 0.6")
        check(script, "stats_" + page)
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    go(script, "train", "Train")
    check(script, "train")
    go(script, "themes", "Themes")
    check(script, "themes")
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    go(script, "rated", "Rated")
    check(script, "rated")
    go(script, "game", "Play rated")
    script.step("wait 0.5")
    check(script, "rated_puzzle")
    for screen in ("rated", "train", "main"):
        script.step("key escape")
        script.step("wait %g" % SCREEN)
        script.step("expect-screen %s" % screen)
    go(script, "editor", "SetUpPosition")
    editor_verdict(script)
    check(script, "editor")
    keep_own_problem(script)
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    go(script, "mate_select", "Puzzles")
    check(script, "group_list_with_my_problems")
    go(script, "level_select", "My problems")
    check(script, "my_problems_page")
    for screen in ("mate_select", "main"):
        script.step("key escape")
        script.step("wait %g" % SCREEN)
        script.step("expect-screen %s" % screen)
    go(script, "rate_us", "Rate")
    # The dialog grows in after a delay.
    script.step("wait 0.6")
    check(script, "rate_us")
    go(script, "main", "Not now")
    go(script, "color_select", "Play the computer")
    check(script, "colour_choice")
    go(script, "game", "White")
    check(script, "free_game")


EDITOR_DUALS = "q7/4b1n1/3p4/6P1/R2N1k2/2p2N2/5PQ1/2K5 w - - 0 1"


def editor_verdict(script):
    """A pasted mate in two with duals, solved: the longest verdict the editor's status shows."""
    script.step("clipboard " + EDITOR_DUALS)
    script.step("press Paste")
    script.step("press Solve")
    script.step("wait 1")
    script.step("expect-text Mate in 2")


def keep_own_problem(script):
    """A sound mate in two, kept: "My problems" joins the group list."""
    script.step("clipboard KR5Q/8/8/2Np4/N1k5/1r1r4/B7/4b3 w - - 0 1")
    script.step("press Paste")
    script.step("press Solve")
    script.step("wait 1")
    script.step("press Keep")
    script.step("expect-text Kept in My problems")


def no_internet(script):
    """The no-internet panel over a free game, on a device with no network (its panel closes as
    soon as the network is there)."""
    script.step("wait 0.5")
    script.step("show-no-internet")
    script.step("wait 0.6")
    script.step("expect-text No internet")
    check(script, "no_internet")
    return ["--free", "white"]


def promotion(assets, script):
    """A mate in one by promotion: the choice over the board."""
    record = next(r for r in catalogue.levels(assets, 0) if r.white_to_move and r.solver[0][2] in PROMOTION_KEY)
    move = record.solver[0]
    script.step("drag %s %s" % (square_name(move[0]), square_name(move[1])))
    script.step("wait 0.6")
    script.step("expect-text Promote to")
    check(script, "promotion_choice")
    return ["--level", "1", str(record.level + 1)]


def played_today(assets, script):
    """Today's challenge solved, then the daily button again: the "played today" panel."""
    solve_todays_challenge(assets, script)
    check(script, "challenge_solved")
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("press Daily challenge")
    script.step("wait %g" % SCREEN)
    script.step("expect-text Played today")
    check(script, "played_today")


def coordinates_outside(script):
    """The board's labels put outside it on the settings screen: the board shrinks to leave them
    room on the puzzle screen."""
    go(script, "settings", "Settings")
    script.step("press Outside")
    script.step("wait 0.2")
    check(script, "settings_coordinates_outside")
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    go(script, "game", "Puzzles", "Mate 2", "1")
    script.step("wait 0.5")
    check(script, "puzzle_coordinates_outside")


def resized(sizes, script):
    """One window turned to every size in turn, on the home screen, a level page and a puzzle."""
    def each_size(name):
        for size in sizes:
            script.step("resize %s" % size.replace("x", " "))
            script.step("wait 0.2")
            check(script, "%s_%s" % (name, size))

    each_size("home")
    go(script, "editor", "SetUpPosition")
    editor_verdict(script)
    each_size("editor")
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    go(script, "mate_select", "Puzzles")
    go(script, "level_select", "Mate 2")
    each_size("level_page")
    go(script, "game", "1")
    script.step("wait 0.5")
    each_size("puzzle")


def chosen_look(choices, start, out):
    """A start that presses the settings screen's choices and ends: they apply from the next start."""
    script = Script("look", out)
    go(script, "settings", "Settings")
    for label in choices:
        script.step("press %s" % label)
    script.step("expect-text restart")
    script.step("quit")
    return Run(script, start)


def run(zelvar, out, number, run_of_script, before=None):
    """One start of the game on a fresh data folder (after the start `before`, if any): its exit code."""
    data = tempfile.mkdtemp(prefix="zelvar-layout-")
    try:
        # The first start reads the same authored files, so it leaves the data folder as the run expects.
        first = Run(before.script, before.options, assets=run_of_script.assets) if before else None
        for name, each in (("before", first), ("", run_of_script)):
            if each is None:
                continue
            script_file = os.path.join(out, "%s_%d%s.script" % (run_of_script.script.name, number, name))
            with open(script_file, "w") as target:
                target.write(each.script.text())
            code = run_game(zelvar, data, script_file, each, stats=False)
            if code != 0:
                return code
        return 0
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelvar", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True, help="folder for the scripts and screenshots")
    parser.add_argument("--safe-area", help="insets top,right,bottom,left in logical pixels")
    parser.add_argument("--pixel-ratio", help="output pixels per logical pixel")
    parser.add_argument("--resize", action="store_true", help="one window turned to each size in turn")
    parser.add_argument("--look", help="the settings screen's choices to press first, as \"Light,Large\"")
    parser.add_argument("sizes", nargs="+", help="WxH in logical pixels")
    args = parser.parse_args()

    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    extra = (["--safe-area", args.safe_area] if args.safe_area else []) + \
            (["--pixel-ratio", args.pixel_ratio] if args.pixel_ratio else [])
    choices = args.look.split(",") if args.look else []
    tag = args.sizes[0] + ("_safe" if args.safe_area else "") + ("_x%s" % args.pixel_ratio if args.pixel_ratio else "") + \
        "".join("_" + choice.lower() for choice in choices)
    start = ["--size", args.sizes[0]] + extra
    before = chosen_look(choices, start, out) if choices else None
    if args.resize:
        script = Script("resize" + "".join("_" + choice.lower() for choice in choices), out)
        resized(args.sizes, script)
        return run(args.zelvar, out, 1, Run(script, start), before)

    oracle = Stockfish()
    try:
        screens = Script(tag, out)
        every_screen(args.assets, screens, oracle)
    finally:
        oracle.close()
    choice = Script(tag, out)
    level = promotion(args.assets, choice)
    today = Script(tag, out)
    played_today(args.assets, today)
    offline = Script(tag, out)
    free = no_internet(offline)
    outside = Script(tag, out)
    coordinates_outside(outside)
    # The wallet starts empty, so the first hint asked for leads to the shop.
    runs = [Run(screens, start, assets=assets_with_scene_settings(args.assets, startingHints=0)),
            Run(choice, start + level), Run(today, start), Run(offline, start + free, offline=True),
            Run(outside, start)]
    codes = [run(args.zelvar, out, number, each, before) for number, each in enumerate(runs, 1)]
    failed = [code for code in codes if code not in (0, SKIPPED)]
    return failed[0] if failed else SKIPPED if SKIPPED in codes else 0


if __name__ == "__main__":
    sys.exit(main())
