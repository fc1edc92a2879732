"""Stockfish as a judge of forced mates, shared by the forced-mate maker and the mate solver's
reference check.

Stockfish's answers are far more trustworthy in one direction. A mate it reports for the side to
move is a line it has searched to the end, every move at its root looked at. Its reports that the
side to move is mated ("mate -k") rest on every reply of a pruned search and go wrong both ways:
it has listed a first move as mating in 3 that one defence refutes, and called a first move a mate
in 11 that mates in 4 against every reply. So a key is confirmed reply by reply, by the mates it
finds after each.
"""

import re

from uci_engine import UciEngine

STOCKFISH = "/usr/games/stockfish"
MOVE = re.compile(r"^([a-h][1-8][a-h][1-8][qrbn]?): 1$")


class StockfishMates(UciEngine):
    def __init__(self, command=STOCKFISH):
        super().__init__("stockfish", [command], "Checkers:")
        self.send("setoption name Threads value 1")
        self.send("setoption name Hash value 64")

    def board(self, position):
        """(normalised FEN, checkers text) of a position given as 'fen F [moves ...]'."""
        self.send("position " + position)
        self.send("d")
        self.send("isready")
        fen, checkers = None, None
        for line in self.read_until(lambda line: line == "readyok"):
            if line.startswith("Fen: "):
                fen = line[5:]
            elif line.startswith("Checkers:"):
                checkers = line[9:].strip()
        return fen, checkers

    def search(self, position, nodes):
        """(kind, value, pv) of the last full iteration; kind is 'mate' or 'cp', pv a list."""
        self.send("ucinewgame")
        self.send("position " + position)
        self.send("go nodes %d" % nodes)
        last = None
        for line in self.read_until(lambda line: line.startswith("bestmove")):
            match = re.match(r"info depth \d+ .*score (mate|cp) (-?\d+)(.*)", line)
            if match and "bound" not in match.group(3):
                pv = re.search(r" pv (.*)", match.group(3))
                last = (match.group(1), int(match.group(2)), pv.group(1).split() if pv else [])
        return last

    def legal_moves(self, position):
        self.send("position " + position)
        self.send("go perft 1")
        lines = self.read_until(lambda line: line.startswith("Nodes searched"))
        return [match.group(1) for match in map(MOVE.match, lines) if match]

    def mates_found(self, position, moves, nodes):
        """Every mate distance within `moves` that Stockfish reports for the side to move."""
        self.send("ucinewgame")
        self.send("position " + position)
        self.send("go mate %d nodes %d" % (moves, nodes))
        found = set()
        for line in self.read_until(lambda line: line.startswith("bestmove")):
            match = re.search(r" score mate (\d+) ", line)
            if match and "bound" not in line and int(match.group(1)) <= moves:
                found.add(int(match.group(1)))
        return found

    def checkmated(self, position):
        """Whether the side to move stands in check without a legal move."""
        _, checkers = self.board(position)
        return bool(checkers) and not self.legal_moves(position)

    def escape(self, position, key, distance, nodes):
        """After `key` from `position`, the first reply after which Stockfish finds no mate in
        distance - 1; None when it finds one after every reply, which confirms the key. A reply
        is searched again with ten times the nodes before it counts as an escape: a short search
        can miss even a mate in two."""
        after_key = "%s moves %s" % (position, key)
        replies = self.legal_moves(after_key)
        if not replies:
            return None if self.checkmated(after_key) else "(stalemate)"
        if distance == 1:
            return replies[0]
        for reply in replies:
            line = "%s %s" % (after_key, reply)
            if not (self.mates_found(line, distance - 1, nodes) or self.mates_found(line, distance - 1, 10 * nodes)):
                return reply
        return None
