#!/usr/bin/env python3
"""Checks zelvar-uci's `go perft` against Stockfish's, root move by root move, and its FEN too.

Positions: the usual perft suite, and positions reached by seeded random legal walks from the
start position and from the suite's positions. The walks follow Stockfish's move lists, so no
move of ours decides where they go; both engines then get the same `position ... moves ...`
command, which also puts our make-move bookkeeping (castling rights, en passant) to the test.
"""

import argparse
import os
import random
import sys
import tempfile
import time

from uci_engine import EngineError, UciEngine

START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
KIWIPETE = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"
POSITION_3 = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"
POSITION_4 = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"
POSITION_4_MIRRORED = "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1"
POSITION_5 = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"
POSITION_6 = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/3P1N1P/PPP1NPP1/R2Q1RK1 w - - 0 10"

FIXED_POSITIONS = [
    ("start", START, 5),
    ("Kiwipete", KIWIPETE, 4),
    ("position 3", POSITION_3, 5),
    ("position 4", POSITION_4, 5),
    ("position 4 mirrored", POSITION_4_MIRRORED, 4),
    ("position 5", POSITION_5, 4),
    ("position 6", POSITION_6, 4),
    # En passant where removing the captured pawn uncovers an attack, or where it ends a check.
    ("en passant opening the king's rank", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", 5),
    ("en passant opening a diagonal to the king", "8/5b2/8/3pP3/8/1K6/8/7k w - d6 0 1", 5),
    ("en passant capturing the checking pawn", "8/8/8/3pP3/4K3/8/8/7k w - d6 0 1", 5),
    ("en passant giving a discovered check", "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 6),
]

# (root, number of walks, longest walk in plies)
WALK_ROOTS = [
    ("start", START, 150, 110),
    ("Kiwipete", KIWIPETE, 25, 40),
    ("position 3", POSITION_3, 20, 40),
    ("position 4", POSITION_4, 20, 30),
    ("position 5", POSITION_5, 20, 30),
    ("position 6", POSITION_6, 15, 30),
]
SEED = 20261223
WALK_DEPTH = 3
DEEPER_EVERY = 5  # every fifth walk is counted one ply deeper
EXTRA_PLIES = 8
KINDS = ("castling", "en passant", "promotion")


def position_command(fen, moves=()):
    command = f"position fen {fen}"
    return command + " moves " + " ".join(moves) if moves else command


def board_from_fen(fen):
    """{square name: FEN piece letter} of the occupied squares."""
    board = {}
    for row_index, row in enumerate(fen.split()[0].split("/")):
        file_index = 0
        for symbol in row:
            if symbol.isdigit():
                file_index += int(symbol)
                continue
            board["abcdefgh"[file_index] + str(8 - row_index)] = symbol
            file_index += 1
    return board


def move_kind(board, move):
    """One of KIND_WEIGHTS' keys."""
    piece = board.get(move[:2], "").lower()
    if len(move) == 5:
        return "promotion"
    if piece == "k" and abs(ord(move[0]) - ord(move[2])) == 2:
        return "castling"
    if move[2:4] in board:
        return "capture"
    if piece == "p":
        if move[0] != move[2]:
            return "en passant"
        return "double push" if abs(int(move[1]) - int(move[3])) == 2 else "pawn"
    return "king or rook" if piece in "kr" else "other"


# Rare moves are favoured, double pushes make en passant possible, and king and rook moves are
# rarer so that castling rights survive longer into the walks.
KIND_WEIGHTS = {"promotion": 6, "castling": 8, "en passant": 8, "capture": 3, "double push": 4, "pawn": 2,
                "king or rook": 0.3, "other": 1}


def weighted_choice(rng, items, weights):
    pick = rng.random() * sum(weights)
    for item, weight in zip(items, weights):
        pick -= weight
        if pick < 0:
            return item
    return items[-1]


def random_walk(stockfish, rng, root_fen, length):
    """Random legal moves from the root: `length` plies, then up to EXTRA_PLIES more until a
    castling, en-passant or promotion move is available (they are rare in random play)."""
    moves = []
    while True:
        command = position_command(root_fen, moves)
        legal = sorted(stockfish.perft(command, 1))  # sorted: independent of Stockfish's move order
        board = board_from_fen(stockfish.fen(command))
        kinds = [move_kind(board, move) for move in legal]
        rare_move_available = any(kind in KINDS for kind in kinds)
        if not legal or len(moves) >= length + EXTRA_PLIES or (len(moves) >= length and rare_move_available):
            return moves
        moves.append(weighted_choice(rng, legal, [KIND_WEIGHTS[kind] for kind in kinds]))


def describe_mismatch(ours, theirs):
    lines = []
    for move in sorted(set(ours) | set(theirs)):
        if move not in theirs:
            lines.append(f"  {move}: ours {ours[move]}, Stockfish has no such move")
        elif move not in ours:
            lines.append(f"  {move}: Stockfish {theirs[move]}, we have no such move")
        elif ours[move] != theirs[move]:
            lines.append(f"  {move}: ours {ours[move]}, Stockfish {theirs[move]}")
    return lines


def build_positions(stockfish):
    """[(label, root FEN, moves, depth)]: the fixed positions, then the walks."""
    positions = [(name, fen, [], depth) for name, fen, depth in FIXED_POSITIONS]
    rng = random.Random(SEED)
    walk_number = 0
    for name, fen, walks, longest in WALK_ROOTS:
        for i in range(walks):
            length = 1 + int(rng.random() * longest)
            depth = WALK_DEPTH + (1 if walk_number % DEEPER_EVERY == 0 else 0)
            positions.append((f"walk {i} from {name}", fen, random_walk(stockfish, rng, fen, length), depth))
            walk_number += 1
    return positions


def fen_differences(ours, theirs):
    """The FEN fields in which we disagree with Stockfish. We name the en-passant square after every
    double step, Stockfish only where a pawn can take, so only its square binds us. The move
    counters are left out: our lenient reading takes a FEN's fifth field as the ply count."""
    our_fields, their_fields = ours.split(), theirs.split()
    names = ("placement", "side to move", "castling rights")
    differences = [name for name, a, b in zip(names, our_fields, their_fields) if a != b]
    if their_fields[3] != "-" and our_fields[3] != their_fields[3]:
        differences.append("en-passant square")
    return differences


class Tally:
    def __init__(self):
        self.mismatches = 0
        self.fen_mismatches = 0
        self.kinds_available = dict.fromkeys(KINDS, 0)
        self.depths = {}
        self.nodes = 0


def compare(ours, stockfish, label, command, depth, tally):
    # Both engines count at the same time.
    ours.start_perft(command, depth)
    stockfish.start_perft(command, depth)
    our_counts, their_counts = ours.finish_perft(), stockfish.finish_perft()

    reached_fen = stockfish.fen(command)
    our_fen = ours.fen(command)
    board = board_from_fen(reached_fen)
    for kind in {move_kind(board, move) for move in their_counts} & set(KINDS):
        tally.kinds_available[kind] += 1
    tally.depths[depth] = tally.depths.get(depth, 0) + 1
    tally.nodes += sum(their_counts.values())
    if our_counts != their_counts:
        tally.mismatches += 1
        print(f"MISMATCH {label}, depth {depth}\n  FEN: {reached_fen}\n  {command}")
        print("\n".join(describe_mismatch(our_counts, their_counts)))
    if fen_differences(our_fen, reached_fen):
        tally.fen_mismatches += 1
        print(f"FEN MISMATCH {label} in {', '.join(fen_differences(our_fen, reached_fen))}\n"
              f"  ours:      {our_fen}\n  Stockfish: {reached_fen}\n  {command}")


def run(zelvar_command, stockfish_command):
    started = time.monotonic()
    tally = Tally()
    with tempfile.TemporaryDirectory(prefix="zelvar-perft-") as data_folder:
        ours = UciEngine("zelvar-uci", zelvar_command, "Key:", dict(os.environ, ZELVAR_DATA_DIR=data_folder))
        stockfish = UciEngine("stockfish", stockfish_command, "Checkers:")
        try:
            positions = build_positions(stockfish)
            walks_built = time.monotonic()
            for label, fen, moves, depth in positions:
                compare(ours, stockfish, label, position_command(fen, moves), depth, tally)
        finally:
            ours.close()
            stockfish.close()
    finished = time.monotonic()

    print(f"positions compared: {len(positions)} ({len(FIXED_POSITIONS)} fixed, "
          f"{len(positions) - len(FIXED_POSITIONS)} from random walks); by depth: "
          + ", ".join(f"{count} at depth {depth}" for depth, count in sorted(tally.depths.items())))
    print("positions with the move kind available at the root: "
          + ", ".join(f"{kind} {count}" for kind, count in tally.kinds_available.items()))
    print(f"leaf nodes compared: {tally.nodes}; FENs compared: {len(positions)}")
    print(f"time: {walks_built - started:.1f} s building the walks, {finished - walks_built:.1f} s comparing")

    missing = [kind for kind, count in tally.kinds_available.items() if count == 0]
    if missing:
        print("no position has " + ", ".join(missing) + " available: adjust the seed or the weights")
    if tally.mismatches:
        print(f"{tally.mismatches} positions differ from Stockfish in their perft counts")
    if tally.fen_mismatches:
        print(f"{tally.fen_mismatches} positions differ from Stockfish in their FEN")
    return 1 if tally.mismatches or tally.fen_mismatches or missing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelvar-uci", required=True)
    parser.add_argument("--stockfish", default="/usr/games/stockfish")
    args = parser.parse_args()
    if not os.access(args.stockfish, os.X_OK):
        print(f"no Stockfish at {args.stockfish}: scripts/install-deps.sh installs Debian's package 'stockfish'")
        return 1
    try:
        return run([args.zelvar_uci], [args.stockfish])
    except EngineError as error:
        print(error)
        return 1


if __name__ == "__main__":
    sys.exit(main())
