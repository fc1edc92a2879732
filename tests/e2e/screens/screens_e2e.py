#!/usr/bin/env python3
"""End-to-end runs of the game's screens through `zelvar --headless --script`, reached by their
buttons from the home screen as a player reaches them. Puzzles and moves come from the shipped
catalogue, button positions from the screens' authored layouts; screenshots of the key moments stay
in the artefacts folder. A run fails when the game exits non-zero (it names the failed step) or a
check of the data folder after the run fails.

  screens_e2e.py --zelvar BIN --assets DIR --out DIR [--stats] SCENARIO

With --stats the scripts take no screenshots and each start of the game prints its `--stats`
figures; bench/game/screen_transitions.sh times these runs.
"""

import argparse
import atexit
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import catalogue  # noqa: E402
from catalogue import PROMOTION_KEY, Position, square_name  # noqa: E402
from puzzle_e2e import REPLY_SECONDS, Script, plain  # noqa: E402
from stockfish import Stockfish, uci_of  # noqa: E402

# Waits in game time. A defender's stored reply slides in within a second; a solved puzzle moves on
# 1 s after the mate, through a fade of 0.4 s out and 0.4 s in; a screen slides in 0.3 s.
REPLY = 1.0
NEXT_LEVEL = 2.0
SCREEN = 0.5
# The stand-in rewarded advert counts down 5 s before it grants its reward.
ADVERT = 5.5
# The logical width of the screen (--size 540x960, the default) the layouts are read at.
WIDTH = 540
START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"


class Run:
    """One start of the game: its script, the options it starts with and a check of the data folder
    after it (a message when it fails). An offline run starts in a network namespace of its own,
    with no interface but a loopback that is down, so the game finds no network."""

    def __init__(self, script, options=(), check=None, offline=False, assets=None):
        self.script, self.options, self.check = script, list(options), check
        self.offline = offline
        # Another copy of the authored files, for a run that needs other authored values.
        self.assets = assets


def saved_values(data, file):
    """The keys and values of a store file of the data folder, as text: after a header line, each
    entry is "<type> <key length> <value length>", a line break, the key, the value, a line break."""
    with open(os.path.join(data, file), "rb") as source:
        content = source.read()
    values, at = {}, content.index(b"\n") + 1
    while at < len(content):
        end = content.index(b"\n", at)
        _, key_length, value_length = content[at:end].split()
        start = end + 1
        key_end = start + int(key_length)
        values[content[start:key_end].decode()] = content[key_end:key_end + int(value_length)].decode()
        at = key_end + int(value_length) + 1
    return values


def expect_saved(**files):
    """A check that the store files (save file "Sound" is Sound.dat) hold these values."""
    def check(data):
        for name, expected in files.items():
            file = name.replace("_", ".")
            values = saved_values(data, file)
            wrong = {key: values.get(key) for key, value in expected.items() if values.get(key) != value}
            if wrong:
                return "%s holds %s, not %s" % (file, wrong, expected)
        return None
    return check


def level_button(assets, index_on_page):
    """The centre of a level button on a page, in logical pixels from the top-left corner."""
    with open(os.path.join(assets, "ui", "level_select.json")) as source:
        layout = json.load(source)["layout"]
    cell, spacing, columns = layout["cellSize"], layout["cellSpacing"], layout["columns"]
    left = (WIDTH - (columns * cell + (columns - 1) * spacing)) / 2
    column, row = index_on_page % columns, index_on_page // columns
    return left + column * (cell + spacing) + cell / 2, layout["gridTop"] + row * (cell + spacing) + cell / 2


def back_button(assets):
    """The centre of the shared back button, in the top-left corner of the title row."""
    with open(os.path.join(assets, "ui", "menu_theme.json")) as source:
        layout = json.load(source)["layout"]
    return layout["margin"] + layout["roundButtonSize"] / 2, layout["topRowCentre"]


def go(script, screen, *presses):
    """Presses the buttons one after the other, then checks the screen they lead to."""
    for label in presses:
        script.step("press %s" % label)
        script.step("wait %g" % SCREEN)
    script.step("expect-screen %s" % screen)


def play_line(script, record, position, moves, hint_before=()):
    """Plays solver moves of the record's stored line (indices into the solver moves), each followed
    by its defender reply; a hint is asked for before the moves listed in `hint_before`."""
    for i in moves:
        if i in hint_before:
            script.step("press Hint")
            script.step("wait 0.3")
        script.move(record.solver[i])
        position.play(record.solver[i])
        if i < len(record.replies):
            script.step("wait %g" % REPLY)
            position.play(record.replies[i])
            script.expect_position(position)
    return position


def wrong_move(oracle, record):
    """A legal first move that is not the stored one and neither castles nor promotes."""
    stored = uci_of(record.solver[0])[:4]
    position = Position(record.fen)
    for move in oracle.legal_moves(record.fen):
        start, target = catalogue.square_index(move[:2]), catalogue.square_index(move[2:4])
        castles = position.squares[start] in "Kk" and abs(target - start) == 2
        if move[:4] != stored and len(move) == 4 and not castles:
            return start, target, 0
    raise SystemExit("the level has no other move")


def scenario_puzzle_flow(assets, script, oracle):
    """Home → Puzzles → Mate 2 → a double tap on level 1 (one game) → a double tap on the back button
    (one step back) → level 1 → solved by the stored line → stars banner → level 2 through the fade →
    a wrong move → the failure panel → retry → solved with hints → level 3: the last hint, the wallet
    empty → the shop → an advert closed by the back key grants nothing and leaves the shop up → the
    next advert grants 2 → back to the same game, counter unchanged → solved → home by the back key."""
    group = catalogue.levels(assets, 1)
    first, second, third = group[0], group[1], group[2]
    if not all(plain(r) for r in (first, second, third)):
        raise SystemExit("the first three mates in 2 must be played with ordinary moves")

    script.step("expect-screen main")
    script.screenshot("home")
    go(script, "level_select", "Puzzles", "Mate 2")
    script.screenshot("level_page")
    # Two taps on the level button before its screen has gone: one game, so one back step leaves it.
    at = level_button(assets, 0)
    script.step("tap %.1f %.1f" % at)
    script.step("tap %.1f %.1f" % at)
    script.step("wait %g" % SCREEN)
    script.step("expect-screen game")
    # Two taps on the back button two frames apart: the second lands while the screens slide.
    script.step("tap %g %g" % back_button(assets))
    script.step("tap %g %g" % back_button(assets))
    script.step("wait %g" % SCREEN)
    script.step("expect-screen level_select")
    go(script, "game", "1")
    script.expect_position(Position(first.fen))
    script.step("expect-text 0/2")
    script.screenshot("level_1")

    play_line(script, first, Position(first.fen), range(2))
    # The stars banner takes the status row's place; its stars are pictures, judged on the shot.
    script.step("wait 0.8")
    script.screenshot("stars_banner")
    # The win panel's "Next level", then the fade: half-way the screen is dark, then level 2 is on.
    script.step("press next")
    script.step("wait 0.4")
    script.screenshot("fade")
    script.step("wait %g" % NEXT_LEVEL)
    script.expect_position(Position(second.fen))
    script.step("expect-text 0/2")

    # A wrong first move: the failure panel, then a retry puts the puzzle back.
    script.move(wrong_move(oracle, second))
    script.step("wait 1.5")
    script.step("expect-text-in MessagePanel InCorrect Move")
    script.step("expect-text Why?")
    script.screenshot("game_over_panel")
    script.step("press Retry")
    script.step("wait 0.5")
    script.expect_position(Position(second.fen))
    script.step("expect-text 0/2")

    # Three hints in the wallet: two spent on level 2, the last on level 3's first move.
    script.step("expect-text-in HintCounter 3")
    play_line(script, second, Position(second.fen), range(2), hint_before=(0, 1))
    script.step("wait 0.5")
    script.step("press next")
    script.step("wait %g" % NEXT_LEVEL)
    script.expect_position(Position(third.fen))
    script.step("expect-text-in HintCounter 1")
    position = play_line(script, third, Position(third.fen), [0], hint_before=(0,))
    script.step("expect-text 1/2")
    script.screenshot("wallet_empty")
    script.step("press Hint")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen shop")
    script.step("expect-text-in Amount 0")
    script.screenshot("shop")
    script.step("press WatchAd")
    script.step("wait 1")
    script.screenshot("advert")
    # The back key closes the advert early, unpaid, and is not a step back from the shop.
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen shop")
    script.step("wait %g" % ADVERT)
    script.step("expect-text-in Amount 0")
    script.step("press WatchAd")
    script.step("wait %g" % ADVERT)
    script.step("expect-text-in Amount 2")
    script.screenshot("shop_rewarded")
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen game")
    script.step("expect-text 1/2")
    script.step("expect-text-in HintCounter 2")
    script.expect_position(position)
    script.screenshot("back_in_game")
    play_line(script, third, position, [1])
    script.step("wait 0.5")
    script.step("press next")
    script.step("wait %g" % NEXT_LEVEL)
    script.expect_position(Position(group[3].fen))

    # Back to the home screen by the device back key: game → level page → group list → home.
    for screen in ("level_select", "mate_select", "main"):
        script.step("key escape")
        script.step("wait %g" % SCREEN)
        script.step("expect-screen %s" % screen)
    script.screenshot("home_again")
    return [Run(script)]


def scenario_promotion_holds_back(assets, script, oracle):
    """A promotion on the board: while the piece is chosen, the back button (under the choice's dim)
    and the back key leave the game as it is; choosing closes the choice, and then the back key goes
    home again."""
    record = next(r for r in catalogue.levels(assets, 0)
                  if r.white_to_move and r.solver[0][2] in PROMOTION_KEY and r.level + 1 < len(catalogue.levels(assets, 0)))
    move = record.solver[0]
    script.step("drag %s %s" % (square_name(move[0]), square_name(move[1])))
    script.step("wait 0.5")
    script.step("tap %g %g" % back_button(assets))
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen game")
    script.step("expect-text Promote to")
    script.screenshot("choice")
    script.step("key %s" % PROMOTION_KEY[move[2]])
    script.step("wait 0.4")
    position = Position(record.fen).play(move)
    script.step("expect-square %s %s" % (square_name(move[1]), position.squares[move[1]]))
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen main")
    return [Run(script, ["--level", "1", str(record.level + 1)])]


def solve_todays_challenge(assets, script):
    """From the home screen, today's challenge played by its stored line to the mate."""
    challenge = catalogue.challenges(assets)[0][1]
    if not plain(challenge):
        raise SystemExit("the first challenge must be played with ordinary moves")
    go(script, "game", "Daily challenge")
    play_line(script, challenge, Position(challenge.fen), range(len(challenge.solver)))
    script.step("wait 1")


def scenario_played_today(assets, script, oracle):
    """Today's challenge won, the daily button says it was played: the panel closes by the back key,
    by a tap on the dim above its card and by its cross, each time over the home screen (the daily
    button is pressed again only when uncovered), and the home screen then leads on."""
    solve_todays_challenge(assets, script)
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen main")
    closings = (["key escape"], ["tap %g 120" % (WIDTH / 2)], ["press Close"])
    for number, closing in enumerate(closings):
        script.step("press Daily challenge")
        script.step("wait %g" % SCREEN)
        script.step("expect-text Played today")
        if number == 0:
            script.screenshot("panel")
        for step in closing:
            script.step(step)
        script.step("wait %g" % SCREEN)
        script.step("expect-screen main")
    go(script, "mate_select", "Puzzles")
    return [Run(script)]


def scenario_free_play(assets, script, oracle):
    """Against the computer as Black, with undo; then two players on one device, with undo."""
    start = Position(START)
    go(script, "color_select", "Play the computer")
    script.screenshot("side_choice")
    go(script, "game", "Black")
    script.step("wait-computer")
    script.step("wait 0.5")
    script.screenshot("computer_opened")
    # Whatever White opened with, e7-e6 is legal and stays on the board through White's answer;
    # undo takes back both.
    script.step("drag e7 e6")
    script.step("wait 0.3")
    script.step("wait-computer")
    script.step("wait 0.5")
    script.step("expect-square e6 p")
    script.screenshot("computer_answered")
    script.step("press Undo")
    script.step("wait 0.5")
    script.step("expect-square e6 -")
    script.step("expect-square e7 p")
    script.screenshot("computer_undone")

    go(script, "main", "Home")
    go(script, "game", "Two players")
    script.expect_position(start)
    for move in ("e2 e4", "e7 e5", "g1 f3"):
        script.step("drag " + move)
        script.step("wait 0.3")
    script.screenshot("two_players")
    played = start.copy()
    for move in ((12, 28, 0), (52, 36, 0)):
        played.play(move)
    script.step("press Undo")
    script.step("wait 0.5")
    script.expect_position(played)
    script.step("press Undo")
    script.step("wait 0.5")
    script.step("press Undo")
    script.step("wait 0.5")
    script.expect_position(start)
    script.screenshot("two_players_undone")
    return [Run(script)]


def slider_point(assets, row, value):
    """Where a tap sets a volume slider of the settings screen to `value` (row 0 effects, 1 music):
    standing, the sound card comes under the board card of seven rows; its rows are 88 high (a 32
    label line over a 56 slider), the slider spans the card less its margins."""
    with open(os.path.join(assets, "ui", "menu_theme.json")) as source:
        layout = json.load(source)["layout"]
    with open(os.path.join(assets, "ui", "settings.json")) as source:
        numbers = json.load(source)["numbers"]
    margin, spacing = layout["margin"], layout["spacing"]
    board_card = 7 * numbers["choiceRowHeight"] + 6 * numbers["choiceRowGap"] + 2 * spacing
    card_top = numbers["soundCardTop"] + board_card + 2 * spacing
    left, width = 2 * margin, WIDTH - 4 * margin
    return left + value * width, card_top + margin + row * (88 + spacing) + 32 + 28


def scenario_settings_kept(assets, script, oracle):
    """The volumes set on the settings screen are kept through a restart in the same data folder:
    the second start shows them and saves the effects volume it read, untouched, beside the music
    volume changed again. Then the rating request, rated from the home screen."""
    def set_volume(script, row, value):
        script.step("tap %g %g" % slider_point(assets, row, value))
        script.step("wait 0.2")

    go(script, "settings", "Settings")
    set_volume(script, 0, 0.25)
    set_volume(script, 1, 0.5)
    script.screenshot("changed")
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen main")

    again = Script("settings_kept_restart", script.out)
    go(again, "settings", "Settings")
    again.screenshot("kept")
    set_volume(again, 1, 0.75)
    # The rating request from the home screen's star: it grows in, and rating closes it.
    again.step("key escape")
    again.step("wait %g" % SCREEN)
    go(again, "rate_us", "Rate")
    again.screenshot("rate_us")
    go(again, "main", "Rate Zelvar")
    return [Run(script, check=expect_saved(Sound_dat={"sfx": "0.25", "music": "0.5"})),
            Run(again, check=expect_saved(Sound_dat={"sfx": "0.25", "music": "0.75"}, preferences_prefs={"Rated": "1"}))]


def scenario_no_internet(assets, script, oracle):
    """Level index 25 solved offline: on the desktop, whose adverts are a stand-in with nothing to
    reach, the next level (index 26) opens with no panel over it and plays on; its hint button is
    pressed at once (a press needs the button uncovered)."""
    group = catalogue.levels(assets, 1)
    record, following = group[25], group[26]
    play_line(script, record, Position(record.fen), range(2))
    script.step("wait 0.5")
    script.step("press next")
    script.step("wait %g" % NEXT_LEVEL)
    script.expect_position(Position(following.fen))
    script.screenshot("offline")
    script.step("expect-text-in HintCounter 3")
    script.step("press Hint")
    script.step("wait 0.3")
    script.step("expect-text-in HintCounter 2")
    script.step("expect-screen game")
    return [Run(script, ["--level", "2", "26"], offline=True)]


def assets_with_scene_settings(assets, **values):
    """A copy of the authored files whose scene settings ("game/scene_settings.json") take these
    values, gone when the runner ends."""
    authored = tempfile.mkdtemp(prefix="zelvar-assets-")
    atexit.register(shutil.rmtree, authored, True)
    shutil.copytree(assets, authored, dirs_exist_ok=True)
    settings_file = os.path.join(authored, "game", "scene_settings.json")
    with open(settings_file) as source:
        settings = json.load(source)
    settings.update(values)
    with open(settings_file, "w") as target:
        json.dump(settings, target)
    return authored


def scenario_rating_request(assets, script, oracle):
    """With the rating request authored for every fifth level, loading level index 5 shows "rate_us"
    over the game, and "Not now" returns to the game; level index 10 asks again and rating returns to
the game; once rated, level index 15 shows the game at once."""
    authored = assets_with_scene_settings(assets, showRateUsAfterEach=5)

    script.step("wait %g" % SCREEN)
    script.step("expect-screen rate_us")
    script.screenshot("over_the_game")
    go(script, "game", "Not now")
    rated = Script("rating_request_rated", script.out)
    rated.step("wait %g" % SCREEN)
    rated.step("expect-screen rate_us")
    go(rated, "game", "Rate Zelvar")
    again = Script("rating_request_after_rating", script.out)
    again.step("wait %g" % SCREEN)
    again.step("expect-screen game")
    return [Run(script, ["--level", "2", "6"], assets=authored),
            Run(rated, ["--level", "2", "11"], assets=authored,
                check=expect_saved(preferences_prefs={"Rated": "1"})),
            Run(again, ["--level", "2", "16"], assets=authored)]


# Mansfield's mate in two (from the forced-mate set, not the catalogue): one key, no duals, a threat.
OWN_PROBLEM = "KR5Q/8/8/2Np4/N1k5/1r1r4/B7/4b3 w - - 0 1"


def scenario_my_problems(assets, script, oracle):
    """A position set up by hand is refused with the rules core's reason; a pasted one is solved,
    found sound and kept. After a restart it plays from "My problems": its level page, the hint
    from its proven line, its stored defence and the mate; its stars are kept in the progress."""
    go(script, "editor", "SetUpPosition")
    for piece, square in (("WhiteKing", "A8"), ("WhiteRook", "B8"), ("WhiteQueen", "H8"), ("WhiteKnight", "C5")):
        script.step("drag-object Palette%s Square%s" % (piece, square))
    script.step("drag-object SquareH8 PaletteBlackPawn")
    script.step("press Solve")
    script.step("expect-text Not a position")
    script.step("expect-text There must be exactly one black king")
    script.screenshot("refused")
    script.step("clipboard " + OWN_PROBLEM)
    script.step("press Paste")
    script.step("expect-text Position pasted")
    script.step("press Solve")
    script.step("wait 1")
    script.step("expect-text Mate in 2  ·  sound")
    script.step("expect-text Key Nd7  ·  threat Nb2#")
    script.screenshot("solved")
    script.step("press Keep")
    script.step("expect-text Kept in My problems")
    script.screenshot("kept")

    again = Script("my_problems_restart", script.out)
    go(again, "mate_select", "Puzzles")
    again.step("expect-text My problems")
    again.step("expect-text 0 / 1")
    again.screenshot("groups")
    go(again, "level_select", "My problems")
    again.screenshot("level_page")
    go(again, "game", "1")
    again.step("wait 0.5")
    again.step("expect-text Mate in 2")
    again.step("press Hint")
    again.step("wait 0.5")
    again.screenshot("hint")
    again.step("drag c5 d7")
    again.step("wait %g" % REPLY_SECONDS)
    again.step("expect-square d4 r")
    again.step("drag d7 e5")
    again.step("frames 3")
    again.step("expect-text Checkmate")
    again.screenshot("mate")
    return [Run(script, check=kept_problem), Run(again)]


def kept_problem(data):
    """The kept problem is in its own save file, beside the progress."""
    path = os.path.join(data, "My Problems.dat")
    if not os.path.exists(path):
        return "no My Problems.dat in the data folder"
    with open(path, encoding="utf-8", errors="replace") as store:
        return None if OWN_PROBLEM in store.read() else "My Problems.dat holds no " + OWN_PROBLEM


SCENARIOS = {name[len("scenario_"):]: function for name, function in globals().items() if name.startswith("scenario_")}


STATS = ("first frame:", "frame wall:", "frame cpu:", "frames:", "peak memory:")


# ctest's SKIP_RETURN_CODE: no network namespace can be made here (not root).
SKIPPED = 77


def offline_possible():
    probe = subprocess.run(["unshare", "-n", "true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return probe.returncode == 0


def run_game(zelvar, data, script_file, run, stats):
    command = [zelvar, "--headless", "--data-dir", data, "--fixed-step", str(1 / 60), "--date", "2026-03-01T10:00",
               "--script", script_file] + run.options + (["--stats"] if stats else [])
    if run.offline:
        if not offline_possible():
            print("skipped: no network namespace can be made here")
            return SKIPPED
        command = ["unshare", "-n"] + command
    print(" ".join(command), flush=True)
    environment = dict(os.environ, ZELVAR_ASSETS_DIR=run.assets) if run.assets else None
    game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=environment)
    output, _ = game.communicate(timeout=150)
    lines = output.splitlines()
    failures = [line for line in lines if "script line" in line]
    if stats:
        print("\n".join(line for line in lines if line.startswith(STATS)))
    print("\n".join(failures) if failures else "" if game.returncode == 0 else output[-2000:])
    return game.returncode


def run_all(zelvar, out, name, runs, stats=False):
    """The starts of one scenario in turn, in one fresh data folder: the first failure's exit code,
    or 0. Each start's script is kept in `out` as <name>_<n>.script."""
    data = tempfile.mkdtemp(prefix="zelvar-screens-")
    try:
        for number, run in enumerate(runs, 1):
            script_file = os.path.join(out, "%s_%d.script" % (name, number))
            text = run.script.text()
            if stats:
                # A screenshot is a test's work, not the game's: figures are taken without them.
                text = "".join(line for line in text.splitlines(True) if not line.startswith("screenshot "))
            with open(script_file, "w") as script:
                script.write(text)
            code = run_game(zelvar, data, script_file, run, stats)
            if code != 0:
                return code
            failure = run.check and run.check(data)
            if failure:
                print("after run %d: %s" % (number, failure))
                return 1
        return 0
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main(scenarios=None, description=__doc__):
    """Plays one scenario of the table (these screens' by default; the training runs' share it)."""
    scenarios = scenarios or SCENARIOS
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelvar", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True, help="folder for the scripts and screenshots")
    parser.add_argument("--stats", action="store_true", help="print the game's frame figures of each start")
    parser.add_argument("scenario", choices=sorted(scenarios))
    args = parser.parse_args()

    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    oracle = Stockfish()
    try:
        runs = scenarios[args.scenario](args.assets, Script(args.scenario, out), oracle)
    finally:
        oracle.close()
    return run_all(args.zelvar, out, args.scenario, runs, args.stats)


if __name__ == "__main__":
    sys.exit(main())
