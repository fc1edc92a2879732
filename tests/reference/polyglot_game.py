#!/usr/bin/env python3
"""Plays zelvar-uci to the end of a game through polyglot, as an xboard GUI with `level 40 1 0`.

polyglot (Debian's UCI-to-xboard adapter) turns this script's xboard commands into UCI for
zelvar-uci: the clock becomes `go wtime .. btime .. movestogo ..`. The script keeps the clocks as
a GUI does (the time from its move to the engine's answer, 60 s more every 40 moves) and sends
them before every move; the test fails on an illegal or missing move and on a fallen flag.

With --ponder the GUI lets the engine ponder (xboard's `hard`): polyglot then sends `go ponder`
after every move whose bestmove names the reply it expects, and `ponderhit` or `stop` when the
reply comes; the test also fails when polyglot never sent `go ponder`."""

import argparse
import os
import subprocess
import sys
import tempfile
import time

from game_referee import GameReferee

MOVES_PER_CONTROL = 40
CONTROL_SECONDS = 60


class XboardEngine:
    def __init__(self, command, env):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                        bufsize=1, env=env)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def read_until(self, is_last, what):
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise AssertionError(f"polyglot ended while waiting for {what} (exit code {self.process.poll()})")
            line = line.strip()
            if line.startswith("Error") or line.startswith("tellusererror"):
                raise AssertionError(f"polyglot: {line}")
            if is_last(line):
                return line

    def close(self):
        if self.process.poll() is None:
            self.send("quit")
            self.process.stdin.close()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()


def play(engine, referee, ponder):
    engine.send("xboard")
    engine.send("protover 2")
    engine.read_until(lambda line: "done=1" in line, "the feature list")
    engine.send("new")
    # The clock below counts only the engine's own turns: pondering is on the other side's time.
    engine.send("hard" if ponder else "easy")
    engine.send(f"level {MOVES_PER_CONTROL} {CONTROL_SECONDS // 60} 0")
    centiseconds = {True: CONTROL_SECONDS * 100, False: CONTROL_SECONDS * 100}
    engine_moves = 0
    engine.send(f"time {centiseconds[True]}")
    engine.send(f"otim {centiseconds[False]}")
    started = time.monotonic()
    engine.send("go")  # the engine plays White from here on
    while True:
        line = engine.read_until(lambda line: line.startswith("move ") or line[:3] in ("1-0", "0-1", "1/2"),
                                 "the engine's move")
        if not line.startswith("move "):
            raise AssertionError(f"polyglot ended the game on its own: {line}")
        used = time.monotonic() - started
        centiseconds[True] -= int(used * 100)
        if centiseconds[True] < 0:
            raise AssertionError(f"zelvar-uci lost on time at move {engine_moves + 1} ({used:.2f} s for the move)")
        engine_moves += 1
        if engine_moves % MOVES_PER_CONTROL == 0:
            centiseconds[True] += CONTROL_SECONDS * 100
        result = referee.play(line.split()[1])
        if result:
            return result, engine_moves, centiseconds[True]
        reply = referee.random_move()
        result = referee.play(reply)
        if result:
            return result, engine_moves, centiseconds[True]
        engine.send(f"time {centiseconds[True]}")
        engine.send(f"otim {centiseconds[False]}")
        started = time.monotonic()
        engine.send(f"usermove {reply}")


def ponder_traffic(log):
    """How many `go ... ponder` and `ponderhit` polyglot sent to the engine, as its log records them."""
    with open(log) as file:
        sent = [line.split("Adapter->Engine: ", 1)[1].split() for line in file if "Adapter->Engine: " in line]
    return sum(1 for words in sent if words[0] == "go" and "ponder" in words), sum(1 for words in sent if words == ["ponderhit"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelvar-uci", required=True)
    parser.add_argument("--polyglot", default="/usr/games/polyglot")
    parser.add_argument("--stockfish", default="/usr/games/stockfish")
    parser.add_argument("--ponder", action="store_true", help="let the engine ponder, and check that it does")
    args = parser.parse_args()
    for program in (args.polyglot, args.stockfish):
        if not os.access(program, os.X_OK):
            print(f"not installed: {program} (scripts/install-deps.sh installs it)")
            return 1
    with tempfile.TemporaryDirectory(prefix="zelvar-polyglot-") as folder:
        engine = XboardEngine([args.polyglot, "-noini", "-ec", os.path.abspath(args.zelvar_uci), "-ed", folder,
                               "-log", "true", "-lf", os.path.join(folder, "polyglot.log")],
                              dict(os.environ, ZELVAR_DATA_DIR=folder))
        referee = GameReferee([args.stockfish], seed=40)
        log = os.path.join(folder, "polyglot.log")
        try:
            result, engine_moves, left = play(engine, referee, args.ponder)
            engine.close()  # polyglot's log is complete once it has gone
            ponder_searches, ponder_hits = ponder_traffic(log)
            if args.ponder and ponder_searches == 0:
                raise AssertionError("polyglot never sent 'go ponder': no bestmove named a reply to ponder on")
        except AssertionError as error:
            print(error)
            if os.path.exists(log):
                with open(log) as file:
                    print("polyglot's log, last lines:\n" + "".join(file.readlines()[-30:]))
            return 1
        finally:
            engine.close()
            referee.close()
    print(f"{result} after {len(referee.moves)} plies, {engine_moves} moves of zelvar-uci; "
          f"its clock {left / 100:.2f} s; {ponder_searches} ponder searches, {ponder_hits} ponderhits")
    return 0


if __name__ == "__main__":
    sys.exit(main())
