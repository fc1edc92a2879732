#!/usr/bin/env python3
"""End-to-end runs of the training modes through `zelvar --headless --script`, reached from the home
screen's "Train" as a player reaches them: a theme run, ten rated attempts, a streak ended by a
wrong move and three minutes on a fixed clock (`skip-time`). Which puzzle comes next is worked out
here on its own from the shipped ratings and tags (nearest the target rating, unsolved first, then
the easier, then the earlier), and the rating by the test's own Glicko-2
(tests/reference/glicko2_reference.py): a wrong choice or a wrong figure fails the script's moves
or its expected texts. Screenshots stay in the artefacts folder for a person to look at.

  runs_e2e.py --zelvar BIN --assets DIR --out DIR [--stats] SCENARIO
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "screens"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "reference"))

import catalogue  # noqa: E402
from catalogue import Position  # noqa: E402
from glicko2_reference import update  # noqa: E402
import screens_e2e  # noqa: E402
from screens_e2e import SCREEN, Run, go, saved_values  # noqa: E402
from stockfish import Stockfish, uci_squares  # noqa: E402

# The solver's stored reply slides in within a second; after the mate the run moves on 1 s later
# through a fade; after a failure its message stays 1 s first.
REPLY = 1.0
NEXT = 2.0
# A mate in 1's wrong move waits for the defender's searched reply.
SEARCH = 8.0


class Puzzle:
    def __init__(self, record, rating, tags):
        self.record, self.rating, self.tags = record, rating, tags
        self.identifier = int(record.line.split(",")[0])

    def order(self, target, solved):
        return (self.identifier in solved, abs(self.rating - target), self.rating, self.record.group,
                self.record.level)


def read_tsv(assets, name):
    rows = {}
    with open(os.path.join(assets, "levels", name)) as source:
        for line in source:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            rows[int(cells[0])] = cells[1:]
    return rows


def shipped_puzzles(assets):
    ratings, tags = read_tsv(assets, "ratings.tsv"), read_tsv(assets, "tags.tsv")
    puzzles, group = [], 0
    while os.path.exists(os.path.join(assets, "levels", "mate_in_%d.txt" % (group + 1))):
        for record in catalogue.levels(assets, group):
            identifier = int(record.line.split(",")[0])
            puzzles.append(Puzzle(record, int(ratings[identifier][0]), tags[identifier][0].split()))
        group += 1
    return puzzles


def choose(puzzles, target, solved, offered):
    left = [p for p in puzzles if p.identifier not in offered]
    return min(left, key=lambda p: p.order(target, solved))


class Player:
    """Plays a puzzle as the script: the stored line, or for a mate in 1 stored without its move
    the mate Stockfish finds."""

    def __init__(self, script, oracle):
        self.script, self.oracle = script, oracle

    def solve(self, puzzle):
        record = puzzle.record
        solver = record.solver
        if not solver:
            mate = next(m for m in self.oracle.legal_moves(record.fen) if self.oracle.mates(record.fen, m))
            start, target = uci_squares(mate)
            solver = [(start, target, {"q": 3, "n": 4, "r": 5, "b": 6}.get(mate[4:], 0))]
        for i, move in enumerate(solver):
            self.script.move(move)
            if i < len(record.replies):
                self.script.step("wait %g" % REPLY)
        self.script.step("wait %g" % NEXT)

    def fail(self, puzzle):
        """A first move that neither mates, castles nor promotes."""
        record = puzzle.record
        position = Position(record.fen)
        for move in self.oracle.legal_moves(record.fen):
            start, target = uci_squares(move)
            castles = position.squares[start] in "Kk" and abs(target - start) == 2
            if len(move) == 4 and not castles and not self.oracle.mates(record.fen, move) and \
                    (not record.solver or (start, target) != record.solver[0][:2]):
                break
        else:
            raise SystemExit("the puzzle has no wrong move to play")
        self.script.move((start, target, 0))
        self.script.step("wait %g" % (SEARCH if puzzle.record.group == 0 else 0.5))
        self.script.step("wait %g" % NEXT)


def train(script, mode_button, screen):
    go(script, "train", "Train")
    go(script, screen, mode_button)


def scenario_theme_run(assets, script, oracle):
    """Back rank: its three easiest levels in the order of their ratings; the themes screen then
    shows the share solved."""
    puzzles = [p for p in shipped_puzzles(assets) if "back-rank" in p.tags]
    player, solved = Player(script, oracle), set()
    train(script, "Themes", "themes")
    script.step("expect-layout")
    script.screenshot("themes")
    script.step("press Back rank")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen game")
    for n in range(3):
        puzzle = choose(puzzles, 0, solved, solved)
        script.step("expect-text Back rank · %d" % n)
        if n == 1:
            script.screenshot("playing")
        player.solve(puzzle)
        solved.add(puzzle.identifier)
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen themes")
    share = round(100 * len(solved) / len(puzzles))
    script.step("expect-text %d · %d%% solved" % (len(puzzles), share))
    script.screenshot("after")
    return [Run(script)]


def scenario_ten_rated(assets, script, oracle):
    """Ten rated attempts, wins and wrong first moves; each puzzle is the unsolved one nearest the
    rating as this test's Glicko-2 has it, and the rated screen shows that rating at the end."""
    everyone = shipped_puzzles(assets)
    player, attempted = Player(script, oracle), set()
    rating, deviation, volatility = 1500.0, 350.0, 0.06
    train(script, "Rated", "rated")
    script.step("expect-text Deviation ±350")
    script.screenshot("before")
    script.step("press Play rated")
    script.step("wait %g" % SCREEN)
    wins = [True, False, True, True, False, True, True, False, True, True]
    previous = rating
    for n, won in enumerate(wins):
        puzzle = choose(everyone, rating, attempted, attempted)
        script.step("expect-text Rated %d" % round(rating))
        if n == 4:
            script.screenshot("playing")
        (player.solve if won else player.fail)(puzzle)
        attempted.add(puzzle.identifier)
        previous = rating
        rating, deviation, volatility = update(rating, deviation, volatility, [(puzzle.rating, 50, 1 if won else 0)])
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen rated")
    script.step("expect-text %d" % round(rating))
    script.step("expect-text Deviation ±%d" % round(deviation))
    change = rating - previous
    script.step("expect-text Last change %s%d.%d" % ("+" if change >= 0 else "\u2212", abs(round(change * 10)) // 10,
                                                      abs(round(change * 10)) % 10))
    script.step("expect-layout")
    script.screenshot("after")

    def check(data):
        values = saved_values(data, "Player Rating.dat")
        return None if values.get("rating_history", "").count("<RatedAttempt>") == 10 else \
            "the save holds %s" % values
    return [Run(script, check=check)]


def best_saved(key, best):
    """A check that save file "Run Bests" keeps the best under its key."""
    def check(data):
        values = saved_values(data, "Run Bests.dat")
        return None if values.get(key) == str(best) else "Run Bests holds %s" % values
    return check


def rising(puzzles, step, count, solved=frozenset()):
    offered, chosen = set(), []
    for n in range(count):
        puzzle = choose(puzzles, 900 + n * step, solved, offered)
        offered.add(puzzle.identifier)
        chosen.append(puzzle)
    return chosen


def scenario_streak(assets, script, oracle):
    """Three solved in rising difficulty, then a wrong move: the summary, and the best kept."""
    chosen = rising(shipped_puzzles(assets), 50, 4)
    player = Player(script, oracle)
    train(script, "Streak · best 0", "game")
    for n, puzzle in enumerate(chosen[:3]):
        script.step("expect-text Streak %d" % n)
        player.solve(puzzle)
    script.screenshot("fourth")
    player.fail(chosen[3])
    script.step("expect-screen run_summary")
    script.step("expect-text Streak over")
    script.step("expect-text solved · new best!")
    script.step("expect-layout")
    script.screenshot("summary")
    script.step("press Done")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen train")
    script.step("expect-text Streak · best 3")
    script.screenshot("train")
    return [Run(script, check=best_saved("best_streak", 3))]


def scenario_three_minutes(assets, script, oracle):
    """Two solved, a wrong move (ten seconds off), then the clock set forward to its end."""
    chosen = rising(shipped_puzzles(assets), 25, 4)
    player = Player(script, oracle)
    train(script, "Three minutes · best 0", "game")
    script.step("expect-text 3:00 · 0")
    player.solve(chosen[0])
    player.solve(chosen[1])
    player.fail(chosen[2])
    # About 15 s of play and the 10 s the wrong move cost: 2:3x (2:4x without the cost).
    script.step("expect-text 2:3")
    script.step("expect-text · 2")
    script.screenshot("clock")
    script.step("skip-time 100")
    script.step("frames 2")
    script.step("expect-text 0:")
    script.screenshot("last_minute")
    script.step("skip-time 100")
    script.step("wait 0.5")
    script.step("expect-screen run_summary")
    script.step("expect-text Time's up")
    script.step("expect-text solved · new best!")
    script.step("expect-layout")
    script.screenshot("summary")
    script.step("press Play again")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen game")
    script.step("expect-text 3:00 · 0")
    return [Run(script, check=best_saved("best_three_minutes", 2))]


SCENARIOS = {
    "theme_run": scenario_theme_run,
    "ten_rated": scenario_ten_rated,
    "streak": scenario_streak,
    "three_minutes": scenario_three_minutes,
}


if __name__ == "__main__":
    sys.exit(screens_e2e.main(SCENARIOS, __doc__))
