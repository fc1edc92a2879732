#include "puzzle/why/wrong_move_explanation.h"

#include <algorithm>

#include "chess/board.h"
#include "chess/move_generator.h"
#include "puzzle/why/explanation_text.h"

namespace Chess::Game {
namespace {

using Kind = WrongMoveExplanation::Kind;

// With a solver move still to come: the first defence the solver proves to escape every mate within
// the moves left. When none does, the wrong move mates as well, and the reply holding out longest
// is shown. A deadline cuts the proof short on the reply under test.
void FindBestDefence(Board& board, const MoveList& replies, int movesLeft, MateSolver& solver,
                     WrongMoveExplanation& explanation) {
  for (const Move reply : replies) {
    explanation.reply = reply;
    // A copy per reply: a proof stopped part-way leaves its board mid-line.
    Board afterReply = board;
    afterReply.MakeMove(reply, true);
    if (!solver.MatesWithin(afterReply, movesLeft)) {
      explanation.kind = Kind::NoMateLeft;
      return;
    }
  }
  // Each reply's distance is already proven above, so this asks the solver's cache.
  const auto outcomes = solver.ReplyOutcomes(board, movesLeft);
  const auto longest = std::max_element(outcomes.begin(), outcomes.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
  explanation.kind = Kind::MateStillThere;
  explanation.reply = longest->first;
  explanation.mateAfterReply = longest->second;
}

WrongMoveExplanation Settle(const WrongMoveQuestion& question, MateSolver& solver) {
  Board board;
  board.LoadPosition(question.fen);
  board.MakeMove(question.wrongMove, true);
  MoveGenerator generator;
  const MoveList replies = generator.GenerateMoves(board);
  WrongMoveExplanation explanation;
  if (replies.Empty()) {
    explanation.kind = generator.InCheck() ? Kind::Mates : Kind::Stalemates;
    return explanation;
  }
  if (question.movesLeft <= 0) {
    // Every reply refutes a final move that does not mate; the one the game played is the one seen.
    explanation.kind = Kind::DidNotMate;
    explanation.reply = question.playedReply.IsInvalid() ? replies[0] : question.playedReply;
    return explanation;
  }
  try {
    FindBestDefence(board, replies, question.movesLeft, solver, explanation);
  } catch (const SolverStopped&) {
    // The reply under test is the one shown; nothing is claimed about it.
    explanation.kind = Kind::Undecided;
  }
  return explanation;
}

}  // namespace

WrongMoveExplanation ExplainWrongMove(const WrongMoveQuestion& question, MateSolver& solver) {
  WrongMoveExplanation explanation = Settle(question, solver);
  explanation.text = ExplanationText(question, explanation);
  return explanation;
}

}  // namespace Chess::Game
