#!/usr/bin/env python3
"""Checks the exact mate solver's claims against Stockfish on a sample of the forced mates.

For each position the solver names its mate distance d, every first move that mates in d (the
keys), and for every other first move a reply that escapes. Stockfish then tests each claim in the
direction where its own answer is sound, a mate it finds for the side to move (stockfish_mates.py):
- at the root it must find the mate in d, and no shorter one;
- after each key and each reply it must find the mate in the moves left;
- after each other first move and the solver's escaping reply it must find no mate in the moves
  left (finding one would show a key the solver missed).
The sample takes positions of every mate distance from games (.pgn sources) and from composed
problems (.olv) alike. Several Stockfish processes share the work.
"""

import argparse
import concurrent.futures
import json
import subprocess
import sys
import threading

from stockfish_mates import StockfishMates

PER_GROUP = 3          # positions per mate distance and kind of source
ROOT_NODES = 20000000  # enough for the quiet keys of the composed mates in five
LINE_NODES = 2000000   # after a key and a reply: Stockfish stops as soon as it sees the mate
MISS_NODES = 200000    # after a refuted move: the mate the solver would have missed, if any
ENGINES = 4


def read_forced_mates(path):
    mates = []
    with open(path, encoding="ascii") as file:
        for line in file:
            if line.startswith("#") or not line.strip():
                continue
            fen, distance, _, source = line.rstrip("\n").split(";", 3)
            mates.append((fen, int(distance), "problem" if ".olv" in source else "game"))
    return mates


def sample(mates):
    """PER_GROUP positions of each (distance, kind), spread evenly over the file."""
    groups = {}
    for mate in mates:
        groups.setdefault((mate[1], mate[2]), []).append(mate)
    chosen = []
    for key in sorted(groups):
        group = groups[key]
        wanted = min(PER_GROUP, len(group))
        chosen += [group[i * len(group) // wanted] for i in range(wanted)]
    return chosen


def check_position(engine, fen, stated, report):
    """The faults Stockfish shows in the solver's report on one position, as text."""
    faults = []
    distance = report["distance"]
    root = "fen " + fen
    found = engine.mates_found(root, stated, ROOT_NODES)
    if distance == 0:
        if found:
            faults.append("solver found no mate within %d, Stockfish a mate in %d" % (stated, min(found)))
        return faults
    if any(moves < distance for moves in found):
        faults.append("Stockfish mates in %d, sooner than the solver's %d" % (min(found), distance))
    if distance not in found:
        faults.append("Stockfish did not confirm the mate in %d" % distance)
    for key in report["keys"]:
        escape = engine.escape(root, key, distance, LINE_NODES)
        if escape:
            faults.append("after key %s and %s Stockfish sees no mate in %d" % (key, escape, distance - 1))
    for move, refutation in report["refutations"].items():
        after_move = "%s moves %s" % (root, move)
        if not refutation or distance == 1:
            if engine.checkmated(after_move):
                faults.append("%s mates, but is not among the keys" % move)
        elif engine.mates_found("%s %s" % (after_move, refutation), distance - 1, MISS_NODES):
            faults.append("%s %s still mates within %d: a key the solver missed" % (move, refutation, distance - 1))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--reporter", required=True, help="the mate-solver-report program")
    parser.add_argument("--stockfish", default="/usr/games/stockfish")
    parser.add_argument("--positions", required=True, help="forced_mates.txt")
    args = parser.parse_args()

    chosen = sample(read_forced_mates(args.positions))
    requests = "".join(json.dumps({"fen": fen, "moves": distance}) + "\n" for fen, distance, _ in chosen)
    answers = subprocess.run([args.reporter], input=requests, capture_output=True, text=True, check=True)
    reports = [json.loads(line) for line in answers.stdout.splitlines()]
    if len(reports) != len(chosen):
        print("the reporter answered %d of %d positions" % (len(reports), len(chosen)))
        return 1

    local = threading.local()
    engines = []

    def check(item):
        (fen, distance, kind), report = item
        if not hasattr(local, "engine"):
            local.engine = StockfishMates(args.stockfish)
            engines.append(local.engine)
        return fen, distance, kind, report, check_position(local.engine, fen, distance, report)

    failures = 0
    try:
        with concurrent.futures.ThreadPoolExecutor(ENGINES) as pool:
            for fen, distance, kind, report, faults in pool.map(check, zip(chosen, reports)):
                keys = " ".join(report["keys"])
                print("%s mate in %d (%s): solver %d, keys %s: %s" %
                      ("FAIL" if faults else "ok  ", distance, kind, report["distance"], keys, fen))
                for fault in faults:
                    print("    " + fault)
                failures += 1 if faults else 0
    finally:
        for engine in engines:
            engine.close()
    print("%d of %d positions confirmed by Stockfish" % (len(chosen) - failures, len(chosen)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
