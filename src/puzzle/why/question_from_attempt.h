#pragma once
#include <optional>
#include <string>
#include <vector>

#include "chess/move.h"
#include "puzzle/why/wrong_move_explanation.h"

namespace Chess::Game {

// A failed attempt as the game keeps it: the puzzle's start, every move played since (the solver's
// at the even plies), the solver moves made and the solver moves the puzzle allows.
struct FailedAttempt {
  std::string startFen;
  std::vector<Move> gameMoves;
  int solverMovesMade = 0;
  int solverMovesAllowed = 0;
};

// The question about the attempt's last solver move, the wrong one; none when the moves do not
// hold it (no solver move made yet, or fewer moves than the count says).
std::optional<WrongMoveQuestion> QuestionFromAttempt(const FailedAttempt& attempt);

}  // namespace Chess::Game
