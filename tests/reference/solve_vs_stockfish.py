"""`zelvar-tools solve` beside Stockfish on mates the shipped catalogue does not hold.

The positions come from tests/engine/mates/forced_mates.txt (taken from Debian's pychess puzzle files,
each with every first move that mates in N, found by Stockfish searching every first move); those
whose placement the catalogue ships are left out. Of each mate length 1 to 5, the first positions
from games (the ".pgn" files) and from composed problems (the ".olv" files) are taken. For each, the
tool's mate length and keys must be the file's, and Stockfish, asked now, must confirm the length (a
mate in N, none in N - 1) and that each key leaves the defender mated in N - 1."""

import argparse
import pathlib
import subprocess
import sys

from uci_engine import UciEngine

ROOT = pathlib.Path(__file__).resolve().parents[2]
LENGTHS = range(1, 6)
PER_LENGTH_AND_KIND = 2


def catalogue_placements():
    placements = set()
    for path in list((ROOT / "assets" / "levels").glob("mate_in_*.txt")) + [ROOT / "assets/challenges/challenges.tsv"]:
        for line in path.read_text(encoding="utf-8").splitlines():
            for field in line.replace("\t", ",").split(","):
                if field.count("/") == 7:
                    placements.add(field.split()[0])
    return placements


def kind_of(source):
    return "problem" if ".olv" in source else "game"


def sample():
    shipped = catalogue_placements()
    taken = {}
    for line in (ROOT / "tests/engine/mates/forced_mates.txt").read_text().splitlines():
        if line.startswith("#") or not line.strip():
            continue
        fen, length, keys, source = line.split(";")[:4]
        length = int(length)
        group = taken.setdefault((length, kind_of(source)), [])
        if fen.split()[0] in shipped or length not in LENGTHS or len(group) >= PER_LENGTH_AND_KIND:
            continue
        group.append((fen, length, set(keys.split())))
    return {group: taken[group] for group in sorted(taken)}


def solve(tool, fen):
    result = subprocess.run([tool, "solve", fen, "5"], capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise SystemExit(f"solve {fen}: exit {result.returncode}: {result.stderr}")
    lines = result.stdout.splitlines()
    length = int(lines[0].split()[-1]) if lines[0].startswith("mate in ") else 0
    keys = {line.split()[1] for line in lines if line.startswith("key ")}
    return length, keys


def stockfish_mate(engine, position, moves):
    """The mate distance Stockfish reports for the side to move within `moves` (0 when none)."""
    engine.send(position)
    engine.send(f"go mate {moves}")
    mate = 0
    for line in engine.read_until(lambda line: line.startswith("bestmove")):
        words = line.split()
        if "mate" in words:
            mate = int(words[words.index("mate") + 1])
    return mate


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zelvar-tools", required=True)
    parser.add_argument("--stockfish", required=True)
    args = parser.parse_args()
    stockfish = UciEngine("stockfish", [args.stockfish], "Checkers:")
    failures = []
    groups = sample()
    for (length, kind), cases in groups.items():
        if len(cases) < PER_LENGTH_AND_KIND:
            failures.append(f"only {len(cases)} unshipped mates in {length} from {kind}s to check")
    cases = [case for group in groups.values() for case in group]
    for fen, length, keys in cases:
        solved_length, solved_keys = solve(args.zelvar_tools, fen)
        if (solved_length, solved_keys) != (length, keys):
            failures.append(f"{fen}: solve says mate in {solved_length} by {sorted(solved_keys)}, "
                            f"the file mate in {length} by {sorted(keys)}")
            continue
        position = f"position fen {fen}"
        if stockfish_mate(stockfish, position, length) != length or (
                length > 1 and 0 < stockfish_mate(stockfish, position, length - 1) < length):
            failures.append(f"{fen}: Stockfish does not find a mate in exactly {length}")
        for key in sorted(keys):
            if length > 1 and stockfish_mate(stockfish, f"{position} moves {key}", length - 1) != -(length - 1):
                failures.append(f"{fen}: after {key} Stockfish finds no mate of the defender in {length - 1}")
    stockfish.close()
    lengths = sorted({length for _, length, _ in cases})
    print(f"solve vs Stockfish: {len(cases)} positions (mates in {lengths}, games and problems), "
          f"{len(failures)} disagreements")
    for failure in failures:
        print("  " + failure)
    return 1 if failures or lengths != list(LENGTHS) else 0


if __name__ == "__main__":
    sys.exit(main())
