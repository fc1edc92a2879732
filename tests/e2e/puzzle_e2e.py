#!/usr/bin/env python3
"""End-to-end puzzle runs of `zelvar --headless --script`: each scenario takes its puzzle and moves
from the shipped catalogue, writes a play script, runs the game on it and keeps the screenshots of
its key moments in the artefacts folder. The game exits non-zero, naming the step, when an
expectation fails; so does this runner.

  puzzle_e2e.py --zelvar BIN --assets DIR --out DIR SCENARIO [--window]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

import catalogue
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels"))
import store_file  # noqa: E402
from catalogue import PROMOTION_KEY, Position, square_name
from stockfish import Stockfish, uci_of

# Waits are in game time (frames of --fixed-step), while a search runs 1 s of wall-clock time and a
# book move comes 250 ms after it is picked: a headless frame takes a few milliseconds, so a search
# is waited for with many frames.
REPLY_SECONDS = 1.0
SEARCH_SECONDS = 8.0
# A solved puzzle waits on its panel, which has slid in after this, until "Next level" is pressed;
# the next level is on this long after the press.
WIN_PANEL_SECONDS = 0.5
NEXT_LEVEL_SECONDS = 0.6


def next_level(script):
    script.step("wait %g" % WIN_PANEL_SECONDS)
    script.step("press next")
    script.step("wait %g" % NEXT_LEVEL_SECONDS)


class Script:
    def __init__(self, name, out):
        self.name, self.out, self.lines = name, out, ["wait 0.5"]

    def step(self, line):
        self.lines.append(line)

    def move(self, triple, by="drag"):
        start, target = square_name(triple[0]), square_name(triple[1])
        if by == "drag":
            self.step("drag %s %s" % (start, target))
        else:
            self.step("tap-square %s" % start)
            self.step("tap-square %s" % target)
        if triple[2] in PROMOTION_KEY:
            self.step("wait 0.2")
            self.screenshot("promotion_choice")
            self.step("key %s" % PROMOTION_KEY[triple[2]])

    def expect_position(self, position):
        """Every square as the game must show it: the piece or "-"."""
        for square in range(64):
            self.step("expect-square %s %s" % (square_name(square), position.squares.get(square, "-")))

    def expect_shown(self, position):
        """Every square as the board view draws it, which a shown solution sets apart from the game."""
        for square in range(64):
            self.step("expect-shown-square %s %s" % (square_name(square), position.squares.get(square, "-")))

    def screenshot(self, moment):
        self.step("screenshot %s" % os.path.join(self.out, "%s_%s.png" % (self.name, moment)))

    def text(self):
        return "\n".join(self.lines + ["quit"]) + "\n"


def first(records, keep):
    for record in records:
        if keep(record):
            return record
    raise SystemExit("no record of the catalogue fits the scenario")


def plain(record):
    """Only ordinary moves: the scenario checks squares without castling or en-passant captures."""
    return all(flag in (0, 7) for _, _, flag in record.line_in_play_order())


def level_option(record):
    return ["--level", str(record.group + 1), str(record.level + 1)]


def solve(script, record, by):
    """Plays the stored line, checking the board after every defender reply."""
    position = Position(record.fen)
    for i, move in enumerate(record.solver):
        script.move(move, by)
        position.play(move)
        if i < len(record.replies):
            script.step("wait %g" % REPLY_SECONDS)
            position.play(record.replies[i])
            script.expect_position(position)
    script.step("frames 3")
    script.screenshot("mate")
    return position


def scenario_mate_in_2(assets, script, by):
    group = catalogue.levels(assets, 1)
    usable = [r for r in group if r.white_to_move and plain(r)]
    record = usable[0] if by == "drag" else usable[1]
    script.screenshot("start")
    solve(script, record, by)
    # Solved: the win panel's "Next level" goes on to the next level.
    next_level(script)
    script.expect_position(Position(group[record.level + 1].fen))
    return level_option(record)


def scenario_mate_in_2_drag(assets, script, oracle):
    return scenario_mate_in_2(assets, script, "drag")


def scenario_mate_in_2_tap(assets, script, oracle):
    return scenario_mate_in_2(assets, script, "tap")


def scenario_wrong_first_move(assets, script, oracle):
    record = first(catalogue.levels(assets, 1), lambda r: r.white_to_move and plain(r))
    stored = uci_of(record.solver[0])[:4]
    wrong = next(m for m in oracle.legal_moves(record.fen) if m[:4] != stored and len(m) == 4)
    move = (catalogue.square_index(wrong[:2]), catalogue.square_index(wrong[2:4]), 0)
    castling = Position(record.fen).squares[move[0]] in "Kk" and abs(move[1] - move[0]) == 2
    script.move(move)
    script.step("frames 10")
    script.screenshot("wrong_tick")
    script.step("wait %g" % SEARCH_SECONDS)
    script.step("expect-text-in MessagePanel InCorrect Move")
    # The failure panel: only it explains a failure.
    script.step("expect-text Why?")
    if not castling:
        # The wrong move stays on the board and the defender never answers it.
        script.expect_position(Position(record.fen).play(move))
    script.screenshot("failed")
    return level_option(record)


def scenario_final_move_not_mate(assets, script, oracle):
    group = catalogue.levels(assets, 0)
    for record in group:
        if not record.white_to_move:
            continue
        quiet = [m for m in oracle.legal_moves(record.fen) if len(m) == 4 and not oracle.mates(record.fen, m)
                 and oracle.legal_moves(record.fen, [m])]
        if quiet:
            break
    move = (catalogue.square_index(quiet[0][:2]), catalogue.square_index(quiet[0][2:4]), 0)
    script.move(move)
    # The defender's searched reply comes first, then the verdict.
    script.step("wait %g" % SEARCH_SECONDS)
    script.step("expect-text-in MessagePanel Checkmate Failed")
    script.step("expect-text Why?")
    script.screenshot("failed")
    return level_option(record)


def scenario_promotion(assets, script, oracle):
    for group in range(4):
        found = [r for r in catalogue.levels(assets, group)
                 if r.solver and r.solver[0][2] in PROMOTION_KEY and r.white_to_move]
        if found:
            record = found[0]
            break
    move = record.solver[0]
    script.move(move)
    script.step("wait 0.3")
    position = Position(record.fen).play(move)
    script.step("expect-square %s %s" % (square_name(move[1]), position.squares[move[1]]))
    script.screenshot("promoted")
    if record.group == 0:
        next_level(script)
        script.expect_position(Position(catalogue.levels(assets, 0)[record.level + 1].fen))
    return level_option(record)


def scenario_hint(assets, script, group):
    record = first(catalogue.levels(assets, group), lambda r: r.white_to_move and plain(r))
    script.step("expect-text-in HintCounter 3")
    script.step("key h")
    # A mate in 1 shows the move its search found; a longer mate its stored move.
    script.step("wait %g" % (SEARCH_SECONDS if group == 0 else 0.3))
    script.step("expect-text-in HintCounter 2")
    script.screenshot("arrow")
    return level_option(record)


def scenario_hint_mate_in_1(assets, script, oracle):
    return scenario_hint(assets, script, 0)


def scenario_hint_mate_in_2(assets, script, oracle):
    return scenario_hint(assets, script, 1)


# The board as the game screen lays it out on the 540×960 canvas (game_screen_layout.cpp): 486
# across, centred, its top edge 142 from the top of the screen.
BOARD_SIDE, BOARD_TOP = 486.0, 142.0


def flipped_square_on_screen(square, width=540):
    """Where a square lies with Black at the bottom, from the board's place on the screen (logical
    pixels from the top-left corner): a tap there reaches the square only on a turned board."""
    cell = BOARD_SIDE / 8
    column, row = 7 - square % 8, square // 8
    return (width - BOARD_SIDE) / 2 + (column + 0.5) * cell, BOARD_TOP + (row + 0.5) * cell


def scenario_black_to_move(assets, script, oracle):
    record = first(catalogue.levels(assets, 1), lambda r: not r.white_to_move and plain(r))
    script.screenshot("start")
    move = record.solver[0]
    for square in move[:2]:
        script.step("tap %.1f %.1f" % flipped_square_on_screen(square))
    script.step("wait %g" % REPLY_SECONDS)
    script.expect_position(Position(record.fen).play(move).play(record.replies[0]))
    script.screenshot("after_reply")
    return level_option(record)


def scenario_retry(assets, script, oracle):
    record = first(catalogue.levels(assets, 2), lambda r: r.white_to_move and plain(r))
    script.move(record.solver[0])
    script.step("wait %g" % REPLY_SECONDS)
    script.expect_position(Position(record.fen).play(record.solver[0]).play(record.replies[0]))
    script.step("key r")
    script.step("wait 0.3")
    script.expect_position(Position(record.fen))
    script.screenshot("retried")
    # The retried puzzle plays its stored line again from the start.
    script.move(record.solver[0])
    script.step("wait %g" % REPLY_SECONDS)
    script.expect_position(Position(record.fen).play(record.solver[0]).play(record.replies[0]))
    return level_option(record)


def scenario_retry_from_here(assets, script, oracle):
    """A wrong second move on a mate in 3, then back to the position before it, by the failure
    panel's button and then by its key; the stored line then mates."""
    record = first(catalogue.levels(assets, 2), lambda r: r.white_to_move and plain(r))
    kept = Position(record.fen).play(record.solver[0]).play(record.replies[0])
    played = [uci_of(record.solver[0]), uci_of(record.replies[0])]
    stored = uci_of(record.solver[1])[:4]
    wrong = next(m for m in oracle.legal_moves(record.fen, played)
                 if m[:4] != stored and len(m) == 4 and oracle.legal_moves(record.fen, played + [m]))
    wrong_move = (catalogue.square_index(wrong[:2]), catalogue.square_index(wrong[2:4]), 0)
    script.move(record.solver[0])
    script.step("wait %g" % REPLY_SECONDS)
    for back in ("press Rewind", "key f"):
        script.move(wrong_move)
        script.step("wait 0.5")
        script.step("expect-text-in MessagePanel InCorrect Move")
        if back.startswith("press"):
            script.screenshot("failed")
        script.step(back)
        script.step("wait 0.5")
        script.expect_position(kept)
        script.step("expect-text-in MateMovesMade 1/3")
    script.screenshot("from_here")
    position = kept
    for i in (1, 2):
        script.move(record.solver[i])
        position.play(record.solver[i])
        if i < len(record.replies):
            script.step("wait %g" % REPLY_SECONDS)
            position.play(record.replies[i])
            script.expect_position(position)
    script.step("frames 3")
    script.step("expect-text Checkmate")
    script.screenshot("mate")
    return level_option(record)


def scenario_show_solution(assets, script, oracle):
    """A mate in 3: the solution asked for in play ends the attempt, is stepped through by the
    arrow keys, the step buttons and a tap on a move, and Rewind comes back to where it was asked;
    a wrong move is marked in the move list, which steps back through the attempt; then the stored
    line mates, and it is not solved: no next level comes."""
    record = first(catalogue.levels(assets, 2), lambda r: r.white_to_move and plain(r))
    line = record.line_in_play_order()
    start = Position(record.fen)

    def after(plies):
        position = Position(record.fen)
        for move in line[:plies]:
            position.play(move)
        return position

    script.move(line[0])
    script.step("wait %g" % REPLY_SECONDS)
    script.step("press Solution")
    script.step("wait 0.6")
    script.step("expect-text Solution shown")
    script.step("expect-text Rewind")
    script.expect_shown(after(1))
    script.step("expect-text-in MoveList %s" % square_name(line[0][1]))
    script.step("expect-layout")
    script.screenshot("solution_key")
    for plies in range(2, len(line) + 1):
        script.step("key right")
        script.step("wait 0.4")
        script.expect_shown(after(plies))
    script.step("expect-layout")
    script.screenshot("solution_mate")
    script.step("press previousMove")
    script.step("wait 0.4")
    script.expect_shown(after(len(line) - 1))
    script.step("key left")
    script.step("wait 0.4")
    script.expect_shown(after(len(line) - 2))
    script.screenshot("solution_stepped_back")
    script.step("press Move0")
    script.step("wait 0.4")
    script.expect_shown(after(1))
    # The game's own board stays where the attempt ended.
    script.expect_position(after(2))

    script.step("press Rewind")
    script.step("wait 0.5")
    script.expect_position(after(2))
    script.expect_shown(after(2))
    script.step("expect-text-in MateMovesMade 1/3")
    played = [uci_of(m) for m in line[:2]]
    stored = uci_of(line[2])[:4]
    wrong = next(m for m in oracle.legal_moves(record.fen, played)
                 if m[:4] != stored and len(m) == 4 and oracle.legal_moves(record.fen, played + [m]))
    script.move((catalogue.square_index(wrong[:2]), catalogue.square_index(wrong[2:4]), 0))
    script.step("wait 0.5")
    script.step("expect-text-in MoveList ?")
    script.step("key left")
    script.step("wait 0.4")
    script.expect_shown(after(2))
    script.screenshot("attempt_stepped_back")

    script.step("press Retry")
    script.step("wait 0.5")
    script.expect_position(start)
    solve(script, record, "drag")
    script.step("expect-text not solved")
    script.step("expect-text Why?")
    script.step("wait %g" % NEXT_LEVEL_SECONDS)
    script.expect_position(after(len(line)))
    script.screenshot("not_solved")
    return level_option(record)


START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"


def scenario_undo(assets, script, oracle):
    script.step("drag e2 e4")
    script.step("wait %g" % SEARCH_SECONDS)
    script.step("expect-square e4 P")
    script.screenshot("reply")
    script.step("press Undo")
    script.step("wait 0.3")
    script.expect_position(Position(START))
    script.screenshot("undone")
    return ["--free", "white"]


def scenario_free_game_to_mate(assets, script, oracle):
    """Black against the computer, weakening the king's diagonal at once: White mates within a few
    moves, whatever its book and search pick. A move made illegal by White's play is refused and the
    next one tried, so the game reaches the mate either way."""
    # A computer move takes at most a second of wall-clock time: six seconds of frames are more.
    wait = "wait 6"
    script.step(wait)
    script.screenshot("start")
    for move in ["f7 f6", "g7 g5", "a7 a6", "a6 a5", "b7 b6", "b6 b5"]:
        script.step("drag " + move)
        script.step(wait)
    script.step("expect-text CheckMate Loss")
    script.screenshot("mate")
    return ["--free", "black"]


def first_tag_words(assets, identifier):
    """The first word of the player's name of the record's first motif tag."""
    folder = os.path.join(assets, "levels")
    names = dict(line.rstrip("\n").split("\t") for line in open(os.path.join(folder, "tag_names.tsv"), encoding="utf-8")
                 if line.strip() and not line.startswith("#"))
    for line in open(os.path.join(folder, "tags.tsv"), encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if fields[0] == identifier:
            return names[fields[1].split()[0]].split()[0]
    raise SystemExit("the record %s has no tags" % identifier)


def scenario_tries(assets, script, oracle):
    """A shipped mate in 2 won on a 390x844 phone: the win waits on its panel with the level's tags
    under "Checkmate"; "Tries" proves and lists the tempting first moves with their refutations, a
    tap plays one on the board; the panel is laid out standing, lying and on a small phone, and the
    back key closes it for the win panel."""
    group = catalogue.levels(assets, 1)
    record = [r for r in group if r.white_to_move and plain(r)][1]
    solve(script, record, "drag")
    # The panel slides in, and the stars pop in one after another.
    script.step("wait 1")
    script.step("expect-text-in MessagePanel Checkmate")
    script.step("expect-text-in MessagePanel %s" % first_tag_words(assets, record.line.split(",")[0]))
    script.step("expect-text Next level")
    script.step("expect-layout")
    script.screenshot("win")
    script.step("press tries")
    script.step("wait 0.6")
    script.step("expect-text-in TriesPanel Tries")
    script.step("expect-text-in Try0 1.")
    script.step("expect-layout")
    script.screenshot("panel")
    script.step("press Try0")
    script.step("wait 1.6")
    script.step("expect-layout")
    script.screenshot("try_played")
    for size, moment in (("844 390", "landscape"), ("360 640", "small_phone")):
        script.step("resize %s" % size)
        script.step("wait 0.5")
        script.step("expect-layout")
        script.screenshot(moment)
    script.step("resize 390 844")
    script.step("key escape")
    script.step("wait 0.5")
    script.step("expect-screen game")
    script.step("expect-text Next level")
    script.screenshot("closed")
    return level_option(record) + ["--size", "390x844"]


def wrong_first_move(record, oracle):
    """A legal move of the solver that is not the key and castles not."""
    stored = uci_of(record.solver[0])[:4]
    for uci in oracle.legal_moves(record.fen):
        move = (catalogue.square_index(uci[:2]), catalogue.square_index(uci[2:4]), 0)
        king = Position(record.fen).squares[move[0]] in "Kk"
        if uci[:4] != stored and len(uci) == 4 and not (king and abs(move[1] - move[0]) == 2):
            return move
    raise SystemExit("no wrong move")


# A rating history as the rated mode leaves it: two attempts saved before attempts were dated, then
# ten on the days before the run's, the last one on its day (ratings and deviations as Glicko-2
# would move them roughly; the chart only draws them).
SEEDED_RATINGS = [(1540, 300, None), (1520, 280, None)] + [
    (rating, 260 - 12 * i, "2026-02-%02dT18:30:00" % (19 + i)) for i, rating in
    enumerate([1561, 1598, 1580, 1624, 1655, 1631, 1672, 1690, 1668])] + [(1702, 150, "2026-03-01T09:15:00")]


def seed_rating_history(data):
    attempts = "".join(
        "<RatedAttempt><puzzle>%d</puzzle><puzzleRating>1600</puzzleRating><won>true</won><rating>%d</rating>"
        "<deviation>%d</deviation><volatility>0.06</volatility>%s</RatedAttempt>"
        % (i + 1, rating, deviation, "<played>%s</played>" % played if played else "")
        for i, (rating, deviation, played) in enumerate(SEEDED_RATINGS))
    store_file.write(store_file.save_file(data, "Player Rating"),
                     {"rating_history": ("s", "<ArrayOfRatedAttempt>%s</ArrayOfRatedAttempt>" % attempts)})


def scenario_stats_after_play(assets, script, oracle):
    """Two mates in 2 solved, the level after them failed, then the stats: the rating of the seeded
    history with its graph, the group's line counting the attempts, the calendar ticking and ringing
    today, and every page passing the layout audit."""
    group = catalogue.levels(assets, 1)
    start = next(i for i in range(len(group) - 2)
                 if all(r.white_to_move and plain(r) for r in group[i:i + 3]))
    for record in group[start:start + 2]:
        script.expect_position(Position(record.fen))
        solve(script, record, "drag")
        next_level(script)
        # The next level fades in before it takes a move.
        script.step("wait 0.6")
    failed = group[start + 2]
    script.expect_position(Position(failed.fen))
    script.move(wrong_first_move(failed, oracle))
    script.step("wait %g" % SEARCH_SECONDS)
    script.step("expect-text Why?")
    script.step("key escape")
    script.step("wait 0.5")
    script.step("key escape")
    script.step("wait 0.8")
    script.step("expect-screen main")
    script.step("press Stats")
    script.step("wait 0.8")
    script.step("expect-screen stats")
    script.step("expect-text-in Rating 1702")
    script.step("expect-text-in Rating 12 rated")
    script.step("expect-text-in BestStreak none yet")
    script.step("expect-layout")
    script.screenshot("rating")
    script.step("press Next")
    script.step("wait 0.6")
    script.step("expect-text-in PageName Days played")
    script.step("expect-text March 2026")
    script.step("expect-layout")
    script.screenshot("calendar")
    script.step("press Next")
    script.step("wait 0.6")
    script.step("expect-text-in PageName Groups")
    script.step("expect-text-in Group1 0 of %d solved \u00b7 0 tried" % len(catalogue.levels(assets, 0)))
    script.step("expect-text-in Group2 2 of %d solved" % len(group))
    script.step("expect-text-in Group2 3 tried")
    script.step("expect-text-in Group2 67%")
    script.step("expect-layout")
    script.screenshot("groups")
    script.step("press Next")
    script.step("wait 0.6")
    script.step("expect-text-in PageName Themes 1/")
    script.step("expect-layout")
    script.screenshot("themes")
    return ["--level", "2", str(start + 1)]


scenario_stats_after_play.seed = seed_rating_history

SCENARIOS = {name[len("scenario_"):]: function for name, function in globals().items() if name.startswith("scenario_")}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelvar", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True, help="folder for the scripts and screenshots")
    parser.add_argument("--window", action="store_true", help="a real window under Xvfb instead of --headless")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    name = args.scenario + ("_window" if args.window else "")
    script = Script(name, os.path.abspath(args.out))
    oracle = Stockfish()
    try:
        options = SCENARIOS[args.scenario](args.assets, script, oracle)
    finally:
        oracle.close()
    script_file = os.path.join(args.out, name + ".script")
    with open(script_file, "w") as out:
        out.write(script.text())

    data = tempfile.mkdtemp(prefix="zelvar-e2e-")
    try:
        if hasattr(SCENARIOS[args.scenario], "seed"):
            SCENARIOS[args.scenario].seed(data)
        command = [args.zelvar, "--data-dir", data, "--fixed-step", str(1 / 60), "--date", "2026-03-01T10:00",
                   "--script", script_file] + options
        environment = dict(os.environ)
        if args.window:
            # The software renderer, as headless: a GL driver's own allocations would read as leaks.
            environment["SDL_RENDER_DRIVER"] = "software"
            command = ["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24"] + command
        else:
            command.insert(1, "--headless")
        print(" ".join(command), flush=True)
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=120,
                                env=environment)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    failures = [line for line in result.stdout.splitlines() if "script line" in line]
    print("\n".join(failures) if failures else result.stdout[-2000:])
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
