"""The tries the game shows after a shipped mate in 2 is won, checked by Stockfish.

For the first mates in 2 of the catalogue the C++ reporter gives the tries as the Tries panel lists
them (no first moves counted: every check and capture that fails, up to six). For each try Stockfish
must find no mate in the one move left after the try and its refutation (`go mate 1` reports none,
the refutation being a legal reply), and so the try is no key; Stockfish must also confirm the
stored key reply by reply, and each try's text must have the problemist's form "1.Qxf7+? Kxf7!"."""

import argparse
import json
import pathlib
import re
import subprocess
import sys

from stockfish_mates import StockfishMates

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = 40
NODES = 200_000
TRY_TEXT = re.compile(r"^1\.(\.\.)?\S+\? (2\.)?\S+!$")


def square(index):
    return "abcdefgh"[index % 8] + str(index // 8 + 1)


def shipped_mates_in_2():
    records = []
    for line in (ROOT / "assets/levels/mate_in_2.txt").read_text(encoding="utf-8").splitlines():
        if line.startswith("#") or not line.strip():
            continue
        fields = line.split(",")
        start, target, flag = (int(f) for f in fields[2:5])
        promotion = {3: "q", 4: "n", 5: "r", 6: "b"}.get(flag, "")
        records.append((fields[1], square(start) + square(target) + promotion))
        if len(records) == LEVELS:
            break
    return records


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--reporter", required=True)
    parser.add_argument("--stockfish", required=True)
    args = parser.parse_args()
    records = shipped_mates_in_2()
    questions = "".join(json.dumps({"fen": fen, "moves": 2, "key": key}) + "\n" for fen, key in records)
    reports = subprocess.run([args.reporter], input=questions, capture_output=True, text=True, timeout=240,
                             check=True).stdout.splitlines()
    stockfish = StockfishMates(args.stockfish)
    failures, tried = [], 0
    for (fen, key), line in zip(records, reports):
        report = json.loads(line)
        position = f"fen {fen}"
        if stockfish.escape(position, key, 2, NODES) is not None:
            failures.append(f"{fen}: Stockfish finds a defence to the key {key}")
        if len(report["tries"]) > 6:
            failures.append(f"{fen}: {len(report['tries'])} tries, more than six")
        for entry in report["tries"]:
            tried += 1
            after_try = f"{position} moves {entry['try']}"
            if entry["try"] == key:
                failures.append(f"{fen}: the key {key} is listed as a try")
            if entry["refutation"] not in stockfish.legal_moves(after_try):
                failures.append(f"{fen}: {entry['refutation']} is no reply to {entry['try']}")
            elif stockfish.mates_found(f"{after_try} {entry['refutation']}", 1, NODES):
                failures.append(f"{fen}: after {entry['try']} {entry['refutation']} Stockfish mates in 1")
            if not TRY_TEXT.match(entry["text"]):
                failures.append(f"{fen}: the try reads {entry['text']!r}")
    stockfish.close()
    print(f"tries vs Stockfish: {len(records)} mates in 2, {tried} tries, {len(failures)} disagreements")
    for failure in failures:
        print("  " + failure)
    return 1 if failures or len(reports) != len(records) or tried == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
