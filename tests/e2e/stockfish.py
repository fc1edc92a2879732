"""Debian's Stockfish as an independent oracle: the legal moves of a position and whether a move
mates."""

import shutil
import subprocess

from catalogue import square_index


class Stockfish:
    def __init__(self, binary=shutil.which("stockfish") or "/usr/games/stockfish"):
        self.process = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self._send("uci")
        self._read_until("uciok")

    def close(self):
        self._send("quit")
        self.process.wait(timeout=10)

    def _send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def _read_until(self, prefix):
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("stockfish ended early")
            lines.append(line.rstrip("\n"))
            if line.startswith(prefix):
                return lines

    def legal_moves(self, fen, moves=()):
        """The legal moves as UCI text ("e2e4", "e7e8q")."""
        self._send("position fen %s%s" % (fen, " moves " + " ".join(moves) if moves else ""))
        self._send("go perft 1")
        lines = self._read_until("Nodes searched")
        return sorted(line.split(":")[0] for line in lines if ":" in line and not line.startswith("Nodes"))

    def in_check(self, fen, moves=()):
        self._send("position fen %s%s" % (fen, " moves " + " ".join(moves) if moves else ""))
        self._send("d")
        checkers = [line for line in self._read_until("Checkers") if line.startswith("Checkers")][0]
        return checkers.split(":", 1)[1].strip() != ""

    def mates(self, fen, move):
        return not self.legal_moves(fen, [move]) and self.in_check(fen, [move])


def uci_squares(move):
    return square_index(move[0:2]), square_index(move[2:4])


def uci_of(triple):
    from catalogue import PROMOTION_PIECE, square_name

    start, target, flag = triple
    return square_name(start) + square_name(target) + PROMOTION_PIECE.get(flag, "")
