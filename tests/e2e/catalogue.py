"""The shipped catalogue as the end-to-end scripts read it: level records by group, challenges, and
the positions and moves they hold, in the game's own numbering (square = rank * 8 + file)."""

import os

FLAG_EN_PASSANT, FLAG_CASTLING = 1, 2
PROMOTION_PIECE = {3: "q", 4: "n", 5: "r", 6: "b"}
# The promotion choice lists queen, rook, bishop, knight (keys 1 to 4).
PROMOTION_KEY = {3: "1", 5: "2", 6: "3", 4: "4"}


def square_name(square):
    return "abcdefgh"[square % 8] + "12345678"[square // 8]


def square_index(name):
    return (int(name[1]) - 1) * 8 + "abcdefgh".index(name[0])


class Record:
    """One level record: its group (mate count - 1), its index in the group, FEN, solver moves and
    defender replies as (start, target, flag) triples."""

    def __init__(self, group, level, line):
        fields = line.split(",")
        self.group, self.level, self.line = group, level, line
        self.fen = fields[1]
        numbers = [int(f) for f in fields[2:]]
        triples = [tuple(numbers[i:i + 3]) for i in range(0, len(numbers) - 2, 3)]
        self.solver = triples[:group + 1]
        self.replies = triples[group + 1:2 * group + 1]

    @property
    def white_to_move(self):
        return self.fen.split()[1] == "w"

    def line_in_play_order(self):
        """Solver move, reply, solver move, ... as triples."""
        moves = []
        for i, move in enumerate(self.solver):
            moves.append(move)
            if i < len(self.replies):
                moves.append(self.replies[i])
        return moves


def levels(assets, group):
    """The records of a group (0 = mate in 1), in level order."""
    path = os.path.join(assets, "levels", "mate_in_%d.txt" % (group + 1))
    with open(path) as source:
        lines = [line.strip() for line in source if line.strip() and not line.startswith("#")]
    return [Record(group, index, line) for index, line in enumerate(lines)]


def challenges(assets):
    """(day index, Record) of every daily challenge."""
    path = os.path.join(assets, "challenges", "challenges.tsv")
    found = []
    with open(path) as source:
        for line in source:
            if not line.strip() or line.startswith("#"):
                continue
            mate_in, record = line.rstrip("\n").split("\t")
            found.append((len(found), Record(int(mate_in), len(found), record)))
    return found


class Position:
    """Piece letters by square, as FEN writes them, with the moves applied the game's way."""

    def __init__(self, fen):
        self.squares = {}
        self.white_to_move = fen.split()[1] == "w"
        for rank_index, row in enumerate(fen.split()[0].split("/")):
            file = 0
            for char in row:
                if char.isdigit():
                    file += int(char)
                else:
                    self.squares[(7 - rank_index) * 8 + file] = char
                    file += 1

    def copy(self):
        other = Position.__new__(Position)
        other.squares = dict(self.squares)
        other.white_to_move = self.white_to_move
        return other

    def play(self, move):
        start, target, flag = move
        piece = self.squares.pop(start)
        if flag == FLAG_EN_PASSANT:
            self.squares.pop(target - 8 if piece.isupper() else target + 8, None)
        if flag == FLAG_CASTLING:
            rook_from, rook_to = (target + 1, target - 1) if target > start else (target - 2, target + 1)
            self.squares[rook_to] = self.squares.pop(rook_from)
        if flag in PROMOTION_PIECE:
            piece = PROMOTION_PIECE[flag].upper() if piece.isupper() else PROMOTION_PIECE[flag]
        self.squares[target] = piece
        self.white_to_move = not self.white_to_move
        return self

    def fen_board(self):
        rows = []
        for rank in range(7, -1, -1):
            row, empty = "", 0
            for file in range(8):
                piece = self.squares.get(rank * 8 + file)
                if piece is None:
                    empty += 1
                    continue
                if empty:
                    row += str(empty)
                    empty = 0
                row += piece
            rows.append(row + (str(empty) if empty else ""))
        return "/".join(rows)
