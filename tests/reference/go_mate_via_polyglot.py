"""`go mate` through polyglot, Debian's protocol adapter, speaking UCI to it as a GUI does.

polyglot passes a UCI GUI's commands on to zelvar-uci and the engine's lines back, reading them as it
goes (it takes the bestmove as the end of the search). On the mates in 1 to 5 that
solve_vs_stockfish.py checks (every key confirmed by Stockfish), `go mate N` must come back as a GUI
wants it: an info line with `score mate N` whose pv begins with a key, then the bestmove naming that
key, and then nothing: an `isready` sent right after the bestmove is answered with nothing in
between. From the start, where there is no mate to prove, `go mate 20` must end at `stop` with one
legal move, and `quit` in the middle of such a proof must end both programs."""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time

from solve_vs_stockfish import sample
from uci_engine import EngineError, UciEngine

# Far more than a stop or a quit needs, far less than a proof of twenty moves takes.
ANSWER_SECONDS = 30
START_MOVES = {f"{file}2{file}{rank}" for file in "abcdefgh" for rank in "34"} | {
    "b1a3", "b1c3", "g1f3", "g1h3"}


def words_after(line, word):
    words = line.split()
    return words[words.index(word) + 1:] if word in words else []


def check_mate(gui, fen, length, keys):
    gui.send(f"position fen {fen}")
    gui.send(f"go mate {length}")
    lines = gui.read_until(lambda line: line.startswith("bestmove "))
    gui.send("isready")
    after = gui.read_until(lambda line: line == "readyok")[:-1]
    scores = [line for line in lines if words_after(line, "score")[:2] == ["mate", str(length)]]
    best = lines[-1].split()[1]
    problems = []
    if not scores or words_after(scores[0], "pv")[:1] != [best]:
        problems.append(f"no 'score mate {length}' line with the bestmove first in its pv")
    if best not in keys:
        problems.append(f"bestmove {best} is none of the keys {sorted(keys)}")
    if after:
        problems.append(f"lines after the bestmove: {after}")
    return [f"{fen}: {problem}" for problem in problems]


def running(pid):
    try:
        with open(f"/proc/{pid}/stat") as file:
            return file.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def children(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as file:
            return [int(child) for child in file.read().split()]
    except FileNotFoundError:
        return []


def end(gui):
    """Ends polyglot and the engine it runs, whatever state they are in."""
    if gui.process.poll() is None:
        for engine in children(gui.process.pid):
            try:
                os.kill(engine, signal.SIGKILL)
            except ProcessLookupError:
                pass
        gui.process.kill()
        gui.process.wait()


def long_proof_ends(gui, command):
    """The failures when `command` comes in the middle of `go mate 20` from the start."""
    gui.send("position startpos")
    gui.send("go mate 20")
    # Answered while the proof runs: the go has reached the engine.
    gui.send("isready")
    gui.read_until(lambda line: line == "readyok")
    if command == "stop":
        gui.send("stop")
        best = gui.read_until(lambda line: line.startswith("bestmove "))[-1].split()[1]
        return [] if best in START_MOVES else [f"bestmove {best} is not a legal first move"]
    engines = children(gui.process.pid)
    gui.send("quit")
    try:
        gui.process.wait(timeout=ANSWER_SECONDS)
    except subprocess.TimeoutExpired:
        return ["polyglot still runs"]
    # polyglot does not wait for its engine: one that went on proving would outlive it.
    deadline = time.monotonic() + ANSWER_SECONDS
    while any(running(engine) for engine in engines):
        if time.monotonic() > deadline:
            return ["zelvar-uci still runs after polyglot has quit"]
        time.sleep(0.05)
    return []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zelvar-uci", required=True)
    parser.add_argument("--polyglot", required=True)
    args = parser.parse_args()
    failures = []
    cases = []
    with tempfile.TemporaryDirectory(prefix="zelvar-polyglot-") as folder:
        command = [args.polyglot, "-noini", "-ec", os.path.abspath(args.zelvar_uci), "-ed", folder]
        gui = UciEngine("polyglot", command, "", greeting="uci")
        step = "the first answer"
        try:
            cases = [case for group in sample().values() for case in group]
            for fen, length, keys in cases:
                step = f"go mate {length} on {fen}"
                failures += check_mate(gui, fen, length, keys)
            for ending in ("stop", "quit"):
                step = ending
                # A proof that does not end would hang the test: the watchdog ends both programs.
                watchdog = threading.Timer(ANSWER_SECONDS, end, [gui])
                watchdog.start()
                try:
                    failures += [f"{ending}: {failure}" for failure in long_proof_ends(gui, ending)]
                finally:
                    watchdog.cancel()
        except (EngineError, OSError) as error:
            failures.append(f"{step}: no answer within {ANSWER_SECONDS} s, or none at all ({error})")
        finally:
            end(gui)
    print(f"go mate via polyglot: {len(cases)} mates in 1-5, stop and quit in a long proof, "
          f"{len(failures)} failures")
    for failure in failures:
        print("  " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
