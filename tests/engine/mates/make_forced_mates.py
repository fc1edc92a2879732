#!/usr/bin/env python3
"""Writes forced_mates.txt: positions with a forced mate in 1 to 5 moves, each confirmed by stockfish.

Run by hand, once, on the puzzle files of Debian's pychess package (the result is committed):

    cd /tmp && apt-get download pychess && dpkg -x pychess_*.deb pychess
    python3 make_forced_mates.py /tmp/pychess/usr/share/pychess/learn

Sources: the FEN tags of learn/puzzles/mate_in_{2,3,4}.pgn and of the lichess study files (the only
ones with Black to move), the composed problems "#1" to "#5" of the *.olv files, mates in one
derived from the confirmed mates in two by playing stockfish's first move and reply, and mates in
five derived the same way from the few mates in six and seven of the study files (the sources hold
hardly any mate in five from a game).

For every candidate a stockfish search finds a mate; every legal first move is then searched on
its own, and each that stockfish sees winning at all is tried as a key, from the shortest mate
claimed for any move upwards: it is kept where stockfish finds the mate after every reply
(stockfish_mates.py tells why its own claim that a reply is mated is not enough). The moves kept at
the fewest moves are the mating moves, their distance the position's. The searches are bounded by
nodes, not depth: in sparse composed problems a shallow fixed-depth search, MultiPV ones most of
all, reduces the quiet keys and reports mates a move too long. Candidates without a mate in 1 to 5 for the side to move, or that stockfish cannot set up as
a legal position, are dropped. The mates in five came later than the rest and are chosen from their
own candidates only, so adding them left the shorter mates as they were.
"""
import concurrent.futures
import glob
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "reference"))
from stockfish_mates import STOCKFISH, StockfishMates as Stockfish  # noqa: E402

MAX_MATE = 5
LONGEST_STEPPED = 7  # mates up to this long are followed down their main line to a mate in MAX_MATE
PROBE_NODES = 3000000  # enough to reach depth 20 and more in all but the busiest positions
MOVE_NODES = 300000    # per first move: its reply position is a move shallower
MOVE_NODES_FIVE = 2000000  # quiet keys of a mate in five hide deeper
WORKERS = max(1, min(6, (os.cpu_count() or 2) - 1))

# How many positions of each mate distance and side to keep.
KEEP_WHITE = {1: 50, 2: 50, 3: 50, 4: 45, 5: 45}
KEEP_BLACK = {1: 15, 2: 15, 3: 15, 4: 15, 5: 15}
CANDIDATES_PER_SOURCE = 70


def stockfish_version():
    banner = subprocess.run([STOCKFISH], input="quit\n", capture_output=True, text=True).stdout
    return " ".join(banner.split()[:2])


def with_clean_counters(fen):
    # The halfmove clock of a puzzle's source game means nothing here and would only bring stockfish
    # closer to a fifty-move draw that the search under test does not model.
    return " ".join(fen.split()[:4] + ["0", "1"])


def flipped_side(fen):
    fields = fen.split()
    fields[1] = "b" if fields[1] == "w" else "w"
    fields[3] = "-"
    return " ".join(fields)


def probe(fen, longest=MAX_MATE):
    """(normalised fen, mate distance, pv) when stockfish finds a mate in 1 to `longest` moves for
    the side to move."""
    engine = Stockfish()
    try:
        normalised, _ = engine.board("fen " + fen)
        if not normalised:
            return None
        # A position whose side not to move stands in check cannot arise; stockfish must not see it.
        _, opponent_checkers = engine.board("fen " + flipped_side(normalised))
        if opponent_checkers:
            return None
        normalised = with_clean_counters(normalised)
        result = engine.search("fen " + normalised, PROBE_NODES)
        if not result or result[0] != "mate" or not 1 <= result[1] <= longest:
            return None
        return normalised, result[1], result[2]
    except (RuntimeError, OSError):
        return None
    finally:
        close(engine)


def mating_moves(probed):
    """(distance, moves): the fewest moves in which a first move is confirmed to mate, and every
    first move confirmed to mate in that many; None when no claim holds up."""
    fen, probed_distance, pv = probed
    engine = Stockfish()
    try:
        root = "fen " + fen
        claims = {pv[0]: probed_distance}
        nodes = MOVE_NODES_FIVE if probed_distance >= 5 else MOVE_NODES
        for move in engine.legal_moves(root):
            result = engine.search("%s moves %s" % (root, move), nodes)
            # "mate 0": the move mates at once; "mate -k": the reply side is mated in k more moves.
            if result and result[0] == "mate" and result[1] <= 0:
                claims[move] = min(claims.get(move, 1 - result[1]), 1 - result[1])
        # A move claimed to win at all may mate sooner than claimed: every one is tried at every
        # length from the shortest claimed, and kept only where each reply is seen mated.
        for distance in sorted(set(claims.values())):
            if distance > MAX_MATE:
                break
            keys = [move for move in sorted(claims)
                    if engine.escape(root, move, distance, nodes) is None]
            if keys:
                return distance, keys
        return None
    finally:
        close(engine)


def close(engine):
    try:
        engine.close()
    except (OSError, subprocess.TimeoutExpired, ValueError):
        engine.process.kill()


def position_after(fen, moves):
    engine = Stockfish()
    try:
        return engine.board("fen " + fen + " moves " + " ".join(moves))[0]
    finally:
        close(engine)


def pgn_fens(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        return re.findall(r'\[FEN "([^"]+)"\]', file.read())


def olv_problems(path, wanted_moves):
    """FENs of the orthodox direct mates in wanted_moves, White to move, no castling rights."""
    with open(path, encoding="utf-8", errors="replace") as file:
        entries = file.read().split("\n---")
    fens = []
    for entry in entries:
        stipulation = re.search(r'^stipulation: "#(\d+)"\s*$', entry, re.M)
        if not stipulation or int(stipulation.group(1)) != wanted_moves:
            continue
        if re.search(r"^(options|twins):", entry, re.M):
            continue
        board = {}
        valid = True
        for colour in ("white", "black"):
            pieces = re.search(r"^  %s: \[(.*)\]\s*$" % colour, entry, re.M)
            for piece in (pieces.group(1).split(",") if pieces else []):
                piece = piece.strip()
                if not re.fullmatch(r"[KQRBSP][a-h][1-8]", piece) or (piece[0] == "P" and piece[2] in "18"):
                    valid = False
                    continue
                letter = "N" if piece[0] == "S" else piece[0]
                board[piece[1:]] = letter if colour == "white" else letter.lower()
        if not valid or list(board.values()).count("K") != 1 or list(board.values()).count("k") != 1:
            continue
        ranks = []
        for rank in "87654321":
            text, empty = "", 0
            for file in "abcdefgh":
                piece = board.get(file + rank)
                if piece:
                    text += (str(empty) if empty else "") + piece
                    empty = 0
                else:
                    empty += 1
            ranks.append(text + (str(empty) if empty else ""))
        fens.append("/".join(ranks) + " w - - 0 1")
    return fens


def mirrored(fen):
    """The same position with the colours exchanged and the board turned: Black's mate for White's."""
    placement, side, castling, en_passant = fen.split()[:4]
    placement = "/".join(rank.swapcase() for rank in reversed(placement.split("/")))
    castling = "".join(sorted(castling.swapcase(), key="KQkq".index)) if castling != "-" else "-"
    if en_passant != "-":
        en_passant = en_passant[0] + ("6" if en_passant[1] == "3" else "3")
    return " ".join([placement, "b" if side == "w" else "w", castling, en_passant, "0", "1"])


def placements(records):
    return {" ".join(record[0].split()[:4]) for record, _ in records}


def select(probed, limits, seen):
    """Up to limits[N] records per mate distance, taken in turn from each source file so that no
    collection crowds out the others; positions already in seen are left out."""
    seen = set(seen)
    families = {}
    for record, source in probed:
        family = source.replace("mirrored ", "").split(" ")[0]
        families.setdefault(record[1], {}).setdefault(family, []).append((record, source))
    chosen = []
    for distance, by_family in sorted(families.items()):
        queues = [list(records) for _, records in sorted(by_family.items())]
        taken = 0
        while taken < limits.get(distance, 0) and any(queues):
            for queue in queues:
                while queue and taken < limits.get(distance, 0):
                    record, source = queue.pop(0)
                    placement = " ".join(record[0].split()[:4])
                    if placement in seen:
                        continue
                    seen.add(placement)
                    chosen.append((record, source))
                    taken += 1
                    break
    return chosen


def in_parallel(function, items):
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        return list(pool.map(function, items))


def probe_all(candidates, longest=MAX_MATE):
    """candidates: list of (fen, source); returns ((fen, distance, pv), source) of those that mate."""
    results = in_parallel(lambda candidate: probe(candidate[0], longest), candidates)
    return [(result, source) for result, (_, source) in zip(results, candidates) if result]


def mates_in_five(puzzles, learn):
    """The composed #5 problems, and the longer mates from the study files followed down their main
    line, both kept only where they mate in exactly five."""
    candidates = []
    for path in sorted(glob.glob(os.path.join(puzzles, "*.olv"))):
        candidates += [(fen, os.path.basename(path)) for fen in olv_problems(path, MAX_MATE)[:6]]
    studies = []
    for path in sorted(glob.glob(os.path.join(learn, "*", "lichess_study_*.pgn"))):
        studies += [(fen, os.path.basename(path)) for fen in pgn_fens(path)]
    for (fen, distance, pv), source in probe_all(studies, LONGEST_STEPPED):
        plies = 2 * (distance - MAX_MATE)
        if distance > MAX_MATE and len(pv) > plies:
            candidates.append((position_after(fen, pv[:plies]), source + " after " + " ".join(pv[:plies])))
    return [(record, source) for record, source in probe_all(candidates) if record[1] == MAX_MATE]


def main():
    learn = sys.argv[1] if len(sys.argv) > 1 else "/tmp/pychess/usr/share/pychess/learn"
    puzzles = os.path.join(learn, "puzzles")
    candidates = []
    for moves in (2, 3, 4):
        name = "mate_in_%d.pgn" % moves
        candidates += [(fen, name) for fen in pgn_fens(os.path.join(puzzles, name))[:CANDIDATES_PER_SOURCE]]
    for path in sorted(glob.glob(os.path.join(learn, "*", "lichess_study_*.pgn"))):
        candidates += [(fen, os.path.basename(path)) for fen in pgn_fens(path)]
    for moves in (1, 2, 3, 4):
        for path in sorted(glob.glob(os.path.join(puzzles, "*.olv"))):
            candidates += [(fen, os.path.basename(path)) for fen in olv_problems(path, moves)[:6]]

    probed = probe_all(candidates)
    derived = [(position_after(fen, pv[:2]), source + " after " + " ".join(pv[:2]))
               for (fen, distance, pv), source in probed if distance == 2 and len(pv) >= 3]
    probed += probe_all(derived)
    probed += mates_in_five(puzzles, learn)

    def side(record):
        return record[0][0].split()[1]

    white = select([c for c in probed if side(c) == "w"], KEEP_WHITE, set())
    black = select([c for c in probed if side(c) == "b"], KEEP_BLACK, placements(white))
    # Few positions from games have Black to move: the colour-mirrored forms of White's mates not
    # taken above fill the rest, probed afresh.
    missing = {n: KEEP_BLACK[n] - sum(1 for record, _ in black if record[1] == n) for n in KEEP_BLACK}
    unused = [c for c in probed if side(c) == "w" and c not in white]
    to_mirror = []
    for n in KEEP_BLACK:
        spares = [c for c in unused if c[0][1] == n] + [c for c in white if c[0][1] == n]
        to_mirror += [(mirrored(record[0]), "mirrored " + source)
                      for record, source in spares[:max(0, missing[n])]]
    black += select(probe_all(to_mirror), missing, placements(white + black))

    chosen = white + black
    listed = in_parallel(lambda record: mating_moves(record[0]), chosen)
    kept = [(record[0], confirmed[0], confirmed[1], source)
            for (record, source), confirmed in zip(chosen, listed) if confirmed]
    kept.sort(key=lambda record: (record[1], record[0].split()[1] == "b"))
    taken = {}
    for fen, distance, _, _ in kept:
        key = (fen.split()[1], distance)
        taken[key] = taken.get(key, 0) + 1

    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "forced_mates.txt")
    with open(out, "w", encoding="ascii") as file:
        file.write("# Forced mates for the search, confirmed by %s (every first move searched).\n"
                   "# Written by make_forced_mates.py from the puzzle files of Debian's pychess package.\n"
                   "# FEN;mate in N moves;every first move that mates in N, long algebraic;source\n"
                   % stockfish_version())
        for fen, distance, mating, source in kept:
            file.write("%s;%d;%s;%s\n" % (fen, distance, " ".join(mating), source))
    for key in sorted(taken):
        print("%s to move, mate in %d: %d" % ("White" if key[0] == "w" else "Black", key[1], taken[key]))
    print("%d positions written to %s" % (len(kept), out))


if __name__ == "__main__":
    main()
