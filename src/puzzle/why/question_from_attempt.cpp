/*
 * Replays a failed attempt up to its last solver move and captures the position there as the
 * question's FEN.
 */
#include "puzzle/why/question_from_attempt.h"

#include "chess/board.h"
#include "chess/fen_utility.h"

namespace Chess::Game {

std::optional<WrongMoveQuestion> QuestionFromAttempt(const FailedAttempt& attempt) {
  if (attempt.solverMovesMade < 1) return std::nullopt;
  // Solver moves sit at even plies, so the third is ply 2 * (3 - 1) = 4. The check for a count
  // below 1 must come first, or the cast would wrap.
  const size_t wrongPly = 2 * static_cast<size_t>(attempt.solverMovesMade - 1);
  if (wrongPly >= attempt.gameMoves.size()) return std::nullopt;

  Board board;
  board.LoadPosition(attempt.startFen);
  for (size_t ply = 0; ply < wrongPly; ++ply) board.MakeMove(attempt.gameMoves[ply]);
  WrongMoveQuestion question;
  question.fen = FenUtility::CurrentFen(board);
  question.wrongMove = attempt.gameMoves[wrongPly];
  question.movesLeft = attempt.solverMovesAllowed - attempt.solverMovesMade;
  if (wrongPly + 1 < attempt.gameMoves.size()) question.playedReply = attempt.gameMoves[wrongPly + 1];
  return question;
}

}  // namespace Chess::Game
