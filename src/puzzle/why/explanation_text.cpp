/*
 * Builds the player's line by loading the question's position on a local board, writing the wrong
 * move in notation, playing it, and then letting the explanation's kind pick the wording.
 */
#include "puzzle/why/explanation_text.h"

#include "chess/board.h"
#include "chess/pgn_creator.h"

namespace Chess::Game {
namespace {

std::string MateIn(int moves) { return "mate in " + std::to_string(moves); }

}  // namespace

std::string ExplanationText(const WrongMoveQuestion& question, const WrongMoveExplanation& explanation) {
  Board board;
  board.LoadPosition(question.fen);
  // Notation depends on the position before the move, so the wrong move is written before MakeMove
  // and the reply after it.
  const std::string wrong = PGNCreator::NotationFromMove(board, question.wrongMove);
  const std::string defender = board.WhiteToMove ? "Black" : "White";
  board.MakeMove(question.wrongMove);
  const std::string after =
      explanation.reply.IsInvalid() ? "" : "After " + wrong + ", " + PGNCreator::NotationFromMove(board, explanation.reply) + ": ";

  using Kind = WrongMoveExplanation::Kind;
  switch (explanation.kind) {
    case Kind::Mates: return wrong + " mates, but not along this puzzle's line";
    case Kind::Stalemates: return wrong + " is stalemate: " + defender + " has no move";
    case Kind::DidNotMate: return after + wrong + " did not mate";
    case Kind::NoMateLeft: return after + "no " + MateIn(question.movesLeft) + " is left";
    case Kind::MateStillThere:
      return after + MateIn(explanation.mateAfterReply) + " is still there, off this puzzle's line";
    case Kind::Undecided: return after + "no " + MateIn(question.movesLeft) + " was found in time";
  }
  // Reached if kind holds a value outside the enumerators; a case that doesn't return would also
  // land here.
  return after;
}

}  // namespace Chess::Game
