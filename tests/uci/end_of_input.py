#!/usr/bin/env python3
"""Closes zelvar-uci's input in the middle of a long search, as a GUI that quits or crashes does:
the engine must stop searching and exit, not hold the CPU for the rest of a `go depth 40`."""

import argparse
import os
import subprocess
import sys
import tempfile
import time

GRACE_SECONDS = 10  # Stockfish exits in about 0.01 s; this only tells an exit from a search that goes on


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelvar-uci", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="zelvar-eof-") as folder:
        engine = subprocess.Popen([args.zelvar_uci], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                  bufsize=1, env=dict(os.environ, ZELVAR_DATA_DIR=folder))
        engine.stdin.write("position startpos moves e2e4\ngo depth 40\n")
        engine.stdin.flush()
        first = engine.stdout.readline()
        if not first.startswith("info depth "):
            print(f"expected the search's first info line, got {first!r}")
            engine.kill()
            return 1
        closed = time.monotonic()
        try:
            rest, _ = engine.communicate(timeout=GRACE_SECONDS)  # closes the input first
        except subprocess.TimeoutExpired:
            engine.kill()
            print(f"zelvar-uci still ran {GRACE_SECONDS} s after its input closed")
            return 1
        seconds = time.monotonic() - closed
    if engine.returncode != 0:
        print(f"zelvar-uci exited with {engine.returncode}")
        return 1
    if not any(line.startswith("bestmove ") for line in rest.splitlines()):
        print("zelvar-uci ended its search without a bestmove line")
        return 1
    print(f"zelvar-uci exited {seconds:.3f} s after its input closed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
