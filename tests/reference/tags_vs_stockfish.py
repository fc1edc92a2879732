"""The shipped motif tags beside a second, independent reading of each record.

For a sample of tagged records, Stockfish plays the stored line (its `d` gives each position's FEN and
checkers, `go perft 1` the legal replies) and confirms the key's kind; the final position's mating
piece and patterns are decided again here, in Python over the FEN, by code written apart from the
game's: every tag in assets/levels/tags.tsv for the sample must be what this reading gives."""

import argparse
import pathlib
import sys

from uci_engine import UciEngine

ROOT = pathlib.Path(__file__).resolve().parents[2]
SAMPLE = 200
VALUES = {"p": 1, "n": 3, "b": 3, "r": 5, "q": 9, "k": 0}
NAMES = {"k": "king", "q": "queen", "r": "rook", "b": "bishop", "n": "knight", "p": "pawn"}
PROMOTION = {3: "q", 4: "n", 5: "r", 6: "b"}


def square_name(index):
    return "abcdefgh"[index % 8] + str(index // 8 + 1)


def uci(triple):
    start, target, flag = triple
    return square_name(start) + square_name(target) + PROMOTION.get(flag, "")


def records():
    """(identifier, fen, line in uci) of every record with a stored line, levels then challenges."""
    lines = []
    for group in range(1, 10):
        path = ROOT / "assets" / "levels" / f"mate_in_{group}.txt"
        if path.exists():
            lines += [(group, line) for line in path.read_text().splitlines() if line and not line.startswith("#")]
    for line in (ROOT / "assets/challenges/challenges.tsv").read_text().splitlines():
        if line and not line.startswith("#"):
            mate_in, record = line.split("\t")
            lines.append((int(mate_in) + 1, record))
    out = {}
    for group, record in lines:
        fields = record.split(",")
        numbers = [int(x) for x in fields[2:]]
        triples = [tuple(numbers[i:i + 3]) for i in range(0, len(numbers), 3)]
        solver, defender = triples[:group], triples[group:2 * group - 1]
        if len(solver) < group:
            continue  # a mate in 1 stored without its move
        line = []
        for i, move in enumerate(solver):
            line.append(uci(move))
            if i < len(defender):
                line.append(uci(defender[i]))
        out.setdefault(int(fields[0]), (fields[1], line))
    return out


class Position:
    """A placement read from a FEN, with the attacks of its pieces."""

    def __init__(self, fen):
        self.board = {}
        placement, self.side = fen.split()[:2]
        for rank, row in enumerate(reversed(placement.split("/"))):
            file = 0
            for ch in row:
                if ch.isdigit():
                    file += int(ch)
                else:
                    self.board[(file, rank)] = ch
                    file += 1

    @staticmethod
    def white(piece):
        return piece.isupper()

    def attacks(self, square, without=()):
        piece = self.board[square]
        kind = piece.lower()
        f, r = square
        targets = set()
        if kind == "p":
            step = 1 if self.white(piece) else -1
            targets = {(f - 1, r + step), (f + 1, r + step)}
        elif kind == "n":
            targets = {(f + a, r + b) for a, b in [(1, 2), (2, 1), (-1, 2), (-2, 1), (1, -2), (2, -1), (-1, -2), (-2, -1)]}
        elif kind == "k":
            targets = {(f + a, r + b) for a in (-1, 0, 1) for b in (-1, 0, 1) if a or b}
        else:
            directions = []
            if kind in "rq":
                directions += [(1, 0), (-1, 0), (0, 1), (0, -1)]
            if kind in "bq":
                directions += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
            for a, b in directions:
                x, y = f + a, r + b
                while 0 <= x < 8 and 0 <= y < 8:
                    targets.add((x, y))
                    if (x, y) in self.board and (x, y) not in without:
                        break
                    x, y = x + a, y + b
        return {t for t in targets if 0 <= t[0] < 8 and 0 <= t[1] < 8}

    def guards(self, target, white, without=()):
        return [s for s, p in self.board.items()
                if self.white(p) == white and s not in without and target in self.attacks(s, without)]


def patterns(position, last_target, checkers):
    """The mating piece and patterns of the final position, the mated side to move."""
    mated_white = position.side == "w"
    king = next(s for s, p in position.board.items() if p == ("K" if mated_white else "k"))
    kf, kr = king
    field = {(kf + a, kr + b) for a in (-1, 0, 1) for b in (-1, 0, 1) if (a or b) and 0 <= kf + a < 8 and 0 <= kr + b < 8}
    own = {s for s in field if s in position.board and position.white(position.board[s]) == mated_white}
    guards = {s: position.guards(s, not mated_white, without=(king,)) for s in field}
    tags = ["mate-by-" + NAMES[position.board[last_target].lower()]]
    single = len(checkers) == 1
    checker = checkers[0] if single else None
    ctype = position.board[checker].lower() if single else None
    rank_edge = kr in (0, 7)
    on_edge = rank_edge or kf in (0, 7)
    along = {s for s in field if (s[1] == kr if rank_edge else s[0] == kf)}
    inward = field - along

    def edge_line():
        if not (on_edge and single and ctype in "rq"):
            return False
        in_line = checker[1] == kr if rank_edge else checker[0] == kf
        return in_line and inward and inward <= own

    def pure():
        return single and all((not guards[s]) if s in own else len(guards[s]) == 1 for s in field)

    knight_guard = any(position.board[g].lower() == "n" for s in field - own for g in guards[s])
    back_rank = kr == (0 if mated_white else 7) and edge_line()
    found = {
        "double-check": len(checkers) >= 2,
        "discovered-check": any(c != last_target for c in checkers),
        "smothered": single and ctype == "n" and own == field,
        "back-rank": back_rank,
        "corridor": not back_rank and edge_line(),
        "epaulette": on_edge and single and ctype == "q" and len(along) == 2 and along <= own
        and (checker[0] == kf if rank_edge else checker[1] == kr),
        "anastasia": kf in (0, 7) and single and ctype in "rq" and checker[0] == kf
        and (kf + (1 if kf == 0 else -1), kr) in own and knight_guard,
        "arabian": kf in (0, 7) and kr in (0, 7) and single and ctype == "r" and checker in field
        and any(position.board[g].lower() == "n" for g in position.guards(checker, not mated_white, without=(king,))),
        "boden": single and ctype == "b" and len(own) >= 2 and all(
            guards[s] and all(position.board[g].lower() == "b" for g in guards[s]) for s in field - own)
        and any(g != checker for s in field - own for g in guards[s]),
        "pure-mate": pure(),
    }
    helpers = set(checkers) | {g for s in field for g in guards[s]}
    found["model-mate"] = found["pure-mate"] and all(
        s in helpers for s, p in position.board.items()
        if position.white(p) != mated_white and p.lower() not in "kp")
    order = ["double-check", "discovered-check", "smothered", "back-rank", "corridor", "epaulette", "anastasia",
             "arabian", "boden", "pure-mate", "model-mate"]
    return tags + [name for name in order if found[name]]


def display(engine, position_command):
    """The FEN and the checkers' squares Stockfish's `d` prints."""
    engine.send(position_command)
    engine.send("d")
    fen, checkers = None, []
    for line in engine.read_until(lambda line: line.startswith("Checkers:")):
        if line.startswith("Fen: "):
            fen = line[5:]
        if line.startswith("Checkers:"):
            checkers = [(ord(w[0]) - 97, int(w[1]) - 1) for w in line.split()[1:]]
    return fen, checkers


def key_tags(engine, fen, key):
    before = Position(fen)
    start, target = (ord(key[0]) - 97, int(key[1]) - 1), (ord(key[2]) - 97, int(key[3]) - 1)
    mover, captured = before.board[start], before.board.get(target)
    en_passant = mover.lower() == "p" and start[0] != target[0] and captured is None
    castling = mover.lower() == "k" and abs(start[0] - target[0]) == 2
    after_fen, checkers = display(engine, f"position fen {fen} moves {key}")
    after = Position(after_fen)
    replies = engine.perft(f"position fen {fen} moves {key}", 1)
    landed = VALUES[after.board[target].lower()]
    sacrifice = False
    if landed >= 3 and landed > VALUES[captured.lower()] if captured else landed >= 3:
        for reply in replies:
            if reply[2:4] != key[2:4]:
                continue
            taker_square = (ord(reply[0]) - 97, int(reply[1]) - 1)
            taker = VALUES[after.board[taker_square].lower()]
            retaken = after.guards(target, after.white(after.board[target]), without=(taker_square,))
            if taker < landed or not retaken:
                sacrifice = True
    tags = []
    promotion = key[4:]
    if not checkers and captured is None and not en_passant and not promotion and not castling:
        tags.append("key-quiet")
    if checkers:
        tags.append("key-check")
    if captured is not None or en_passant:
        tags.append("key-capture")
    if sacrifice:
        tags.append("key-sacrifice")
    if promotion:
        tags.append("key-promotion" if promotion == "q" else "key-underpromotion")
    if castling:
        tags.append("key-castling")
    if en_passant:
        tags.append("key-en-passant")
    return tags


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--stockfish", required=True)
    args = parser.parse_args()
    shipped = {}
    for line in (ROOT / "assets/levels/tags.tsv").read_text().splitlines():
        if line and not line.startswith("#"):
            identifier, tags = line.split("\t")
            shipped[int(identifier)] = tags.split()
    lined = records()
    # Spread over the catalogue, and every rare pattern's records in it, so each test meets them.
    rare = {"smothered", "back-rank", "corridor", "epaulette", "anastasia", "arabian", "boden", "key-castling",
            "key-underpromotion", "key-promotion", "key-en-passant", "double-check", "model-mate"}
    ids = [i for i in shipped if i in lined]
    chosen = [i for i in ids if rare & set(shipped[i])][:SAMPLE // 2]
    step = max(1, len(ids) // (SAMPLE - len(chosen)))
    chosen += [i for i in ids[::step] if i not in chosen][:SAMPLE - len(chosen)]
    engine = UciEngine("stockfish", [args.stockfish], "Checkers:")
    disagreements = []
    for identifier in chosen:
        fen, line = lined[identifier]
        final_fen, checkers = display(engine, f"position fen {fen} moves {' '.join(line)}")
        last_target = (ord(line[-1][2]) - 97, int(line[-1][3]) - 1)
        expected = key_tags(engine, fen, line[0]) + patterns(Position(final_fen), last_target, checkers)
        if expected != shipped[identifier]:
            disagreements.append(f"{identifier} {fen} {' '.join(line)}: shipped {shipped[identifier]}, read {expected}")
    engine.close()
    seen = sorted({tag for i in chosen for tag in shipped[i]})
    print(f"tags vs a second reading: {len(chosen)} records, {len(disagreements)} disagreements; tags met: {' '.join(seen)}")
    for line in disagreements[:20]:
        print("  " + line)
    return 1 if disagreements or len(chosen) < SAMPLE else 0


if __name__ == "__main__":
    sys.exit(main())
