#!/usr/bin/env python3
"""Glicko-2 worked out again, apart from the game's code: Glickman's example, then the ten rated
attempts of tests/puzzle/rating/ten_attempts.tsv, each a rating period of one game against the
puzzle's rating (deviation 50). The volatility's root is found by bisection here, not by the
Illinois method the game uses. Exit 1 when a figure of the file is not what this computes;
--write writes the figures instead; --recompute takes the attempts (puzzle rating, won) from the
file itself, as a test that played them through the game wrote it."""
import math
import sys

SCALE = 173.7178


def update(r, rd, sigma, games, tau=0.5):
    mu, phi = (r - 1500) / SCALE, rd / SCALE
    g = lambda p: 1 / math.sqrt(1 + 3 * p * p / math.pi ** 2)
    terms = []
    for rj, rdj, s in games:
        muj, phij = (rj - 1500) / SCALE, rdj / SCALE
        e = 1 / (1 + math.exp(-g(phij) * (mu - muj)))
        terms.append((g(phij), e, s))
    v = 1 / sum(gj * gj * e * (1 - e) for gj, e, _ in terms)
    delta = v * sum(gj * (s - e) for gj, e, s in terms)
    a = math.log(sigma * sigma)

    def f(x):
        ex = math.exp(x)
        return ex * (delta ** 2 - phi ** 2 - v - ex) / (2 * (phi ** 2 + v + ex) ** 2) - (x - a) / tau ** 2

    # f falls through its one root: widen a bracket, then halve it.
    lo, hi = a - 1, a + 1
    while f(lo) < 0:
        lo -= 1
    while f(hi) > 0:
        hi += 1
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if f(mid) > 0 else (lo, mid)
    new_sigma = math.exp(lo / 2)
    phi_star = math.sqrt(phi * phi + new_sigma ** 2)
    new_phi = 1 / math.sqrt(1 / phi_star ** 2 + 1 / v)
    new_mu = mu + new_phi ** 2 * sum(gj * (s - e) for gj, e, s in terms)
    return 1500 + SCALE * new_mu, SCALE * new_phi, new_sigma


ATTEMPTS = [(1000, 1), (1200, 1), (1400, 0), (1300, 1), (1686, 0), (1500, 1), (1600, 1), (1945, 0), (1700, 0),
            (1550, 1)]


def attempts_from(attempts):
    r, rd, sigma = 1500.0, 350.0, 0.06
    rows = []
    for puzzle, won in attempts:
        r, rd, sigma = update(r, rd, sigma, [(puzzle, 50, won)])
        rows.append((puzzle, won, r, rd, sigma))
    return rows


def main():
    path = sys.argv[-1]
    example = update(1500, 200, 0.06, [(1400, 30, 1), (1550, 100, 0), (1700, 300, 0)])
    if abs(example[0] - 1464.06) > 0.01 or abs(example[1] - 151.52) > 0.01 or abs(example[2] - 0.05999) > 0.00001:
        print("Glickman's example gives", example)
        return 1
    stored = [line.split("\t") for line in open(path) if not line.startswith("#")] if "--write" not in sys.argv else []
    attempts = [(int(cells[0]), int(cells[1])) for cells in stored] if "--recompute" in sys.argv else ATTEMPTS
    rows = attempts_from(attempts)
    if "--write" in sys.argv:
        with open(path, "w") as out:
            out.write("# puzzle rating, won, then the player's rating, deviation and volatility after it;"
                      " written by tests/reference/glicko2_reference.py --write\n")
            for puzzle, won, r, rd, sigma in rows:
                out.write(f"{puzzle}\t{won}\t{r:.6f}\t{rd:.6f}\t{sigma:.9f}\n")
        return 0
    for (puzzle, won, r, rd, sigma), cells in zip(rows, stored):
        if (int(cells[0]), int(cells[1])) != (puzzle, won) or abs(float(cells[2]) - r) > 1e-4 or \
                abs(float(cells[3]) - rd) > 1e-4 or abs(float(cells[4]) - sigma) > 1e-8:
            print("differs:", cells, "computed", (puzzle, won, r, rd, sigma))
            return 1
    if len(stored) != len(rows):
        print("the file has", len(stored), "attempts")
        return 1
    print("Glickman's example and the", len(rows), "attempts agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
