#pragma once
#include <string>

#include "chess/move.h"
#include "engine/mate_solver.h"

namespace Chess::Game {

// A failed attempt as the explanation sees it: where the wrong move was played and how much of the
// puzzle was left after it.
struct WrongMoveQuestion {
  // The position the solver played the wrong move in.
  std::string fen;
  Move wrongMove = Move::InvalidMove();
  // Solver moves the puzzle still allowed after the wrong one; 0 when it was the final move.
  int movesLeft = 0;
  // The defender's answer the game has already played (after a final move that did not mate).
  Move playedReply = Move::InvalidMove();
};

struct WrongMoveExplanation {
  enum class Kind {
    // The wrong move mates at once, but the puzzle asks for its own line.
    Mates,
    // The defender has no move and is not in check.
    Stalemates,
    // The final move left the defender a move.
    DidNotMate,
    // After the reply no mate within the moves left exists: proven by the solver.
    NoMateLeft,
    // Every reply still loses within the moves left: the wrong move is another way to mate.
    MateStillThere,
    // The time ran out before the reply under test was settled.
    Undecided,
  };
  Kind kind = Kind::Undecided;
  // The defender's answer the board plays; invalid when it has none.
  Move reply = Move::InvalidMove();
  // With MateStillThere: the solver's mate distance after the reply.
  int mateAfterReply = 0;
  // One line for the player, in standard algebraic notation; never names a stored move.
  std::string text;
};

// Works out the defender's best answer to the wrong move and what it leaves. Exact: "no mate in N is
// left" is said only where the solver has proven it. A solver stopped (its flag or its deadline, see
// MateSolver::StopWhen) gives Undecided with the reply it was testing.
WrongMoveExplanation ExplainWrongMove(const WrongMoveQuestion& question, MateSolver& solver);

}  // namespace Chess::Game
