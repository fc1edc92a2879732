"""A chess engine kept running as a child process and spoken to one command at a time: the one UCI
client of the Python scripts (the reference checks, the forced-mate maker, the GUI-traffic tests)."""

import subprocess


class EngineError(RuntimeError):
    pass


class UciEngine:
    def __init__(self, name, command, display_ends_with, env=None, greeting=None):
        """display_ends_with: how the last line that the engine's `d` command prints begins;
        greeting: a first command for a program that waits for one before `isready` (an adapter
        learns the protocol from it)."""
        self.name = name
        self.display_ends_with = display_ends_with
        self.process = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1, env=env)
        if greeting:
            self.send(greeting)
        self.send("isready")
        self.read_until(lambda line: line == "readyok")

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def start_perft(self, position_command, depth):
        """Sends the position and the perft request; collect the answer with finish_perft.

        Split in two so that both engines can count the same position at the same time."""
        self.send(position_command)
        self.send(f"go perft {depth}")

    def finish_perft(self):
        """Returns {move: leaf count} for every root move."""
        counts = {}
        for line in self.read_until(lambda line: line.startswith("Nodes searched:"))[:-1]:
            move, colon, count = line.partition(": ")
            if colon and count.isdigit():
                counts[move] = int(count)
        return counts

    def perft(self, position_command, depth):
        self.start_perft(position_command, depth)
        return self.finish_perft()

    def fen(self, position_command):
        """The FEN of the position as the engine's `d` command prints it."""
        self.send(position_command)
        self.send("d")
        lines = self.read_until(lambda line: line.startswith(self.display_ends_with))
        for line in lines:
            if line.startswith("Fen: "):
                return line[len("Fen: "):]
        raise EngineError(f"{self.name}: 'd' printed no Fen line")

    def close(self):
        if self.process.poll() is None:
            self.send("quit")
            self.process.stdin.close()
            self.process.wait(timeout=10)

    def read_until(self, is_last):
        """The lines up to and including the first for which is_last is true."""
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise EngineError(f"{self.name} ended unexpectedly (exit code {self.process.poll()})")
            line = line.rstrip("\n")
            if line.startswith("info string error"):
                raise EngineError(f"{self.name}: {line}")
            lines.append(line)
            if is_last(line):
                return lines
