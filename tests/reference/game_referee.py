"""Keeps the score of a game a GUI plays against zelvar-uci: Stockfish, as an independent oracle,
lists the legal moves and tells when the game is over; the other side plays seeded random moves,
which ends most games in a mate within a few dozen moves."""

import random

from uci_engine import UciEngine

START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
MAX_PLIES = 400  # past this the game is called off: no rule of chess has ended it


class GameReferee:
    def __init__(self, stockfish_command, seed):
        self.oracle = UciEngine("stockfish", stockfish_command, "Checkers:")
        self.random = random.Random(seed)
        self.moves = []
        self.seen = {}

    def close(self):
        self.oracle.close()

    def position_command(self):
        return "position startpos" + (" moves " + " ".join(self.moves) if self.moves else "")

    def legal_moves(self):
        return list(self.oracle.perft(self.position_command(), 1))

    def white_to_move(self):
        return len(self.moves) % 2 == 0

    def play(self, move):
        """Plays a move after checking it is legal; returns the result text once the game is over."""
        legal = self.legal_moves()
        if move not in legal:
            raise AssertionError(f"illegal move {move} after {self.position_command()}; legal: {' '.join(sorted(legal))}")
        self.moves.append(move)
        return self.result()

    def random_move(self):
        return self.random.choice(sorted(self.legal_moves()))

    def result(self):
        fen = self.oracle.fen(self.position_command())
        placement, side, castling, en_passant, halfmoves, _ = fen.split()
        if not self.legal_moves():
            checkers = self._checkers()
            if not checkers:
                return "1/2-1/2 {Stalemate}"
            return "0-1 {Black mates}" if side == "w" else "1-0 {White mates}"
        key = " ".join((placement, side, castling, en_passant))
        self.seen[key] = self.seen.get(key, 0) + 1
        if self.seen[key] >= 3:
            return "1/2-1/2 {Draw by repetition}"
        if int(halfmoves) >= 100:
            return "1/2-1/2 {Draw by fifty-move rule}"
        if sorted(c for c in placement if c.isalpha()) == ["K", "k"]:
            return "1/2-1/2 {Insufficient material}"
        if len(self.moves) >= MAX_PLIES:
            return "* {Called off}"
        return None

    def _checkers(self):
        self.oracle.send(self.position_command())
        self.oracle.send("d")
        for line in self.oracle.read_until(lambda line: line.startswith("Checkers:")):
            if line.startswith("Checkers:"):
                return line[len("Checkers:"):].strip()
        return ""
