/*
 * Makes mate-in-one problems out of longer mates whose line is known. The line is replayed up to
 * the defender's last reply; then either the stored reply or another legal one is played, and the
 * position reached becomes a new problem. Deriving a problem needs a line with at least one
 * defender reply and one more solver move than replies. Positions are compared by the PositionKey
 * of their FEN.
 */
#include "mate_in_one_supply.h"

#include <sstream>

#include "catalogue_builder.h"
#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "engine/mate_solver.h"

namespace Tools {
namespace {

using Chess::Board;
using Chess::MateSolver;
using Chess::Move;

// Counters restart, as in every record: they are no part of the puzzle.
std::string FenOf(const Board& board) {
  std::istringstream fields(Chess::FenUtility::CurrentFen(board));
  std::string placement, side, castling, enPassant;
  fields >> placement >> side >> castling >> enPassant;
  return placement + " " + side + " " + castling + " " + enPassant + " 0 1";
}

// Plays the line up to the position with the defender to move before the last solver move.
void PlayToTheLastReply(Board& board, const PuzzleLine& line) {
  // The line must not be empty, or this unsigned subtraction wraps around.
  const size_t lastSolverMove = line.solverMoves.size() - 1;
  for (size_t i = 0; i < lastSolverMove; i++) {
    board.MakeMove(line.solverMoves[i]);
    // The last reply is left to the caller. In a mate in 3 the loop plays solver, defender,
    // solver, which leaves one reply and the mating move.
    if (i + 1 < lastSolverMove) board.MakeMove(line.defenderReplies[i]);
  }
}

SourceProblem Derived(const SourceProblem& parent, const Board& board, const std::string& how) {
  // Starts as a full copy, so whatever is not overwritten below carries over from the parent.
  SourceProblem derived = parent;
  derived.fen = FenOf(board);
  derived.mateIn = 1;
  derived.origin = how + " of a mate in " + std::to_string(parent.mateIn) +
                   (parent.origin.empty() ? "" : " (" + parent.origin + ")");
  derived.castlingGuessed = false;
  return derived;
}

}  // namespace

SourceProblem PositionBeforeMate(const SourceProblem& parent, const PuzzleLine& line) {
  Board board;
  board.LoadPosition(parent.fen);
  PlayToTheLastReply(board, line);
  board.MakeMove(line.defenderReplies.back());
  return Derived(parent, board, "the position before the mate");
}

std::optional<SourceProblem> SideLineMateInOne(const SourceProblem& parent, const PuzzleLine& line,
                                               const std::set<std::string>& taken) {
  Board board;
  board.LoadPosition(parent.fen);
  PlayToTheLastReply(board, line);
  const Move storedReply = line.defenderReplies.back();
  const Move parentMate = line.solverMoves.back();

  Chess::MoveGenerator generator;
  Chess::MateSolver solver;
  std::optional<SourceProblem> best;
  // Ranks run from 0, the best, to 3, which means no mate. As a candidate must be below this start
  // value, replies that allow no mate in one are not picked.
  int bestRank = 3;
  for (const Move reply : generator.GenerateMoves(board)) {
    if (reply == storedReply) continue;
    board.MakeMove(reply);
    const std::string fen = FenOf(board);
    // Looked up before solving, so positions already in use cost no search.
    if (!taken.count(PositionKey(fen))) {
      const std::vector<Move> mates = solver.WinningMoves(board, 1);
      // Best is a single mate that differs from the parent's, then a single mate on the same
      // squares, then several mates.
      const int rank = mates.empty() ? 3 : mates.size() != 1 ? 2 : SameSquares(mates.front(), parentMate) ? 1 : 0;
      // The strict comparison keeps the earliest reply among equals.
      if (rank < bestRank) {
        bestRank = rank;
        best = Derived(parent, board, "another defence before the mate");
      }
    }
    // Reached on every pass, also for taken positions, since the next reply must start from the
    // same board.
    board.UnmakeMove(reply);
    if (bestRank == 0) break;
  }
  return best;
}

std::vector<std::string> SolverPositionsOnLine(const std::string& fen, const PuzzleLine& line) {
  Board board;
  board.LoadPosition(fen);
  std::vector<std::string> positions = {PositionKey(FenOf(board))};
  // Stops before the mating move: a mate in 3 has two replies and yields three keys, the start and
  // the position after each reply.
  for (size_t i = 0; i < line.defenderReplies.size(); i++) {
    board.MakeMove(line.solverMoves[i]);
    board.MakeMove(line.defenderReplies[i]);
    positions.push_back(PositionKey(FenOf(board)));
  }
  return positions;
}

}  // namespace Tools
