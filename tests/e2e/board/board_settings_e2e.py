#!/usr/bin/env python3
"""The player's board end to end, through `zelvar --headless --script`.

settings: each board setting chosen on the settings screen as a player chooses it, then the first
puzzle of "Mate in 2" played to its defender's reply, so the board shows its last-move colours, its
pieces, its labels and, turned by hand, the other side at the bottom. Each picture stays in the
artefacts folder for a person to look at; the game's layout audit checks the settings screen and
the game screen with each choice, standing and lying. A second start in the same data folder shows
the choices kept.

typed_moves: moves typed on the keyboard: a move that is not there refused and edited, a move
dropped with Escape, the mate typed in coordinates, and an under-promotion typed in SAN.

  board_settings_e2e.py --zelvar BIN --assets DIR --out DIR settings|typed_moves
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "screens"))

import catalogue  # noqa: E402
from catalogue import PROMOTION_KEY, Position, square_name  # noqa: E402
from puzzle_e2e import Script  # noqa: E402
from screens_e2e import REPLY, SCREEN, Run, expect_saved, go, play_line, run_all  # noqa: E402

# Each choice by its button's caption (a swatch by its name), what it is stored as, and its picture.
CHOICES = [
    ("Walnut", {"Board Colours": "1"}, "walnut"),
    ("Slate", {"Board Colours": "2"}, "slate"),
    ("Colour safe", {"Board Colours": "3"}, "colour_safe"),
    ("Flat", {"Piece Set": "1"}, "flat_pieces"),
    ("Outside", {"Board Coordinates": "1"}, "coordinates_outside"),
    ("Off", {"Board Coordinates": "2"}, "coordinates_off"),
    ("Fast", {"Move Animation": "1"}, "animation_fast"),
    ("On", {"Board Flipped": "1"}, "flipped"),
]


def choose(script, caption, name):
    """On the settings screen, reached from home: the choice made, the screen audited standing and
    lying, then back home."""
    go(script, "settings", "Settings")
    # "Off" names three buttons: the coordinates' comes first.
    script.step("press %s" % caption)
    script.step("wait 0.2")
    script.step("expect-layout")
    script.screenshot("settings_%s" % name)
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen main")


def puzzle(script, record, name):
    """The first puzzle with its first move and the defender's reply on the board, audited standing
    and lying, then back home."""
    go(script, "game", "Puzzles", "Mate 2", "1")
    script.step("wait 0.5")
    play_line(script, record, Position(record.fen), [0])
    script.step("expect-layout")
    script.screenshot(name)
    script.step("resize 960 540")
    script.step("wait 0.3")
    script.step("expect-layout")
    script.screenshot(name + "_lying")
    script.step("resize 540 960")
    script.step("wait 0.3")
    for screen in ("level_select", "mate_select", "main"):
        script.step("key escape")
        script.step("wait %g" % SCREEN)
        script.step("expect-screen %s" % screen)


def settings(assets, out):
    record = catalogue.levels(assets, 1)[0]
    first = Script("board", out)
    puzzle(first, record, "green")
    stored = {}
    for caption, values, name in CHOICES:
        choose(first, caption, name)
        puzzle(first, record, name)
        stored.update(values)
    again = Script("board_kept", out)
    go(again, "settings", "Settings")
    again.screenshot("settings")
    return [Run(first, check=expect_saved(preferences_prefs=stored)), Run(again)]


def typed(script, text):
    """Enter opens the box; the keys type the move."""
    script.step("key return")
    for key in text:
        script.step("key %s" % key)


def typed_moves(assets, out):
    record = catalogue.levels(assets, 1)[0]
    first, reply = record.solver[0], record.replies[0]
    moved_to = square_name(first[1])
    # The file of the first move's target with a rank no pawn reaches from there.
    script = Script("typed", out)
    go(script, "game", "Puzzles", "Mate 2", "1")
    script.step("wait 0.5")
    start = square_name(first[0])
    wrong = "%s%d" % (moved_to[0], 9 - int(moved_to[1]))
    typed(script, wrong)
    script.step("expect-layout")
    script.screenshot("typing")
    script.step("resize 960 540")
    script.step("wait 0.2")
    script.step("expect-layout")
    script.screenshot("typing_lying")
    script.step("resize 540 960")
    script.step("wait 0.2")
    script.step("key return")
    script.step("wait 0.2")
    script.step("expect-text No such move here")
    script.screenshot("refused")
    # The shortcut keys stand aside: "h" types, it asks for no hint.
    script.step("key h")
    script.step("expect-text %sh|" % wrong)
    for _ in range(3):
        script.step("key backspace")
    for key in start + moved_to:
        script.step("key %s" % key)
    script.step("key return")
    script.step("wait %g" % REPLY)
    script.step("expect-square %s P" % moved_to)
    script.step("expect-square %s %s" % (square_name(reply[1]), Position(record.fen).squares.get(reply[0])))
    second = record.solver[1]
    typed(script, square_name(second[0]) + square_name(second[1]))
    script.step("key escape")
    script.step("wait 0.2")
    script.step("expect-screen game")
    script.step("expect-square %s -" % square_name(second[1]))
    typed(script, square_name(second[0]) + square_name(second[1]))
    script.step("key return")
    script.step("wait 0.5")
    script.step("expect-text Checkmate")
    script.screenshot("mate")

    # An under-promotion in SAN, its piece letter in lower case as the keyboard gives it.
    promoting = next(r for r in catalogue.levels(assets, 0)
                     if r.white_to_move and r.solver[0][2] in PROMOTION_KEY and PROMOTION_KEY[r.solver[0][2]] != "1")
    move = promoting.solver[0]
    piece = {"2": "r", "3": "b", "4": "n"}[PROMOTION_KEY[move[2]]]
    start, target = square_name(move[0]), square_name(move[1])
    san = ("%sx%s" % (start[0], target) if start[0] != target[0] else target) + "=" + piece
    promotion = Script("typed_promotion", out)
    promotion.step("wait 0.5")
    typed(promotion, san)
    promotion.screenshot("typing")
    promotion.step("key return")
    promotion.step("wait 0.3")
    promotion.step("expect-square %s %s" % (target, piece.upper()))
    promotion.screenshot("played")
    return [Run(script), Run(promotion, ["--level", "1", str(promoting.level + 1)])]


SCENARIOS = {"settings": settings, "typed_moves": typed_moves}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelvar", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True, help="folder for the scripts and screenshots")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    return run_all(args.zelvar, out, args.scenario, SCENARIOS[args.scenario](args.assets, out))


if __name__ == "__main__":
    sys.exit(main())
