#!/usr/bin/env python3
"""Plays zelvar-uci to the end of a game on a real clock, as a strict UCI GUI would.

Every move of zelvar-uci comes from `go wtime .. btime .. winc .. binc ..` with the time its clock
really has left: the time from `go` to `bestmove` is taken off, the increment added. The test fails
on an illegal or missing move, on a fallen flag, and on any line the engine writes that is not one
of the forms UCI allows (every `info` line is parsed field by field)."""

import argparse
import os
import re
import sys
import tempfile
import time

from game_referee import GameReferee
from uci_engine import EngineError, UciEngine

MOVE = r"[a-h][1-8][a-h][1-8][qrbn]?"
ALLOWED_LINES = [
    re.compile(rf"info depth \d+ seldepth \d+ score (cp|mate) -?\d+ nodes \d+ nps \d+ hashfull \d+ time \d+ "
               rf"pv {MOVE}( {MOVE})*"),
    re.compile(rf"info depth \d+ seldepth \d+ nodes \d+ nps \d+ hashfull \d+ time \d+ "
               rf"currmove {MOVE} currmovenumber \d+"),
    re.compile(rf"info string book move {MOVE}"),
    re.compile(rf"bestmove {MOVE}( ponder {MOVE})?"),
    re.compile(r"readyok"),
]


def check_lines(lines):
    for line in lines:
        if not any(pattern.fullmatch(line) for pattern in ALLOWED_LINES):
            raise AssertionError(f"not a line UCI allows here: {line!r}")


def play(zelvar, referee, start_millis, increment_millis, engine_is_white):
    clock = {True: start_millis, False: start_millis}
    zelvar.send("ucinewgame")
    while True:
        engine_turn = referee.white_to_move() == engine_is_white
        if engine_turn:
            zelvar.send(referee.position_command())
            zelvar.send("isready")
            check_lines(zelvar.read_until(lambda line: line == "readyok"))
            started = time.monotonic()
            zelvar.send(f"go wtime {clock[True]} btime {clock[False]} winc {increment_millis} binc {increment_millis}")
            lines = zelvar.read_until(lambda line: line.startswith("bestmove"))
            used = int((time.monotonic() - started) * 1000)
            check_lines(lines)
            side = referee.white_to_move()
            clock[side] -= used
            if clock[side] < 0:
                raise AssertionError(f"zelvar-uci lost on time after {len(referee.moves)} plies ({used} ms for the move)")
            clock[side] += increment_millis
            move = lines[-1].split()[1]
        else:
            move = referee.random_move()
        result = referee.play(move)
        if result:
            return result, clock


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelvar-uci", required=True)
    parser.add_argument("--stockfish", default="/usr/games/stockfish")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--increment-ms", type=int, default=100)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="zelvar-clock-") as data_folder:
        zelvar = UciEngine("zelvar-uci", [args.zelvar_uci], "Key:", dict(os.environ, ZELVAR_DATA_DIR=data_folder))
        try:
            for game, engine_is_white in enumerate((True, False)):
                referee = GameReferee([args.stockfish], seed=game + 1)
                try:
                    result, clock = play(zelvar, referee, int(args.seconds * 1000), args.increment_ms, engine_is_white)
                finally:
                    referee.close()
                colour = "White" if engine_is_white else "Black"
                print(f"game {game + 1}: zelvar-uci as {colour}: {result} after {len(referee.moves)} plies; "
                      f"its clock {clock[engine_is_white]} ms")
        except (EngineError, AssertionError) as error:
            print(error)
            return 1
        finally:
            zelvar.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
