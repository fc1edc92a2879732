/*
 * Proves a stated mate with the solver and picks the one line of play to store. FindPuzzleLine
 * first compares the mate distance with the stated number, then treats a mate in 1 on its own and
 * leaves deeper ones to LineBuilder. That class plays key and reply on a shared board, calling
 * itself after each reply and taking moves back on return.
 */
#include "puzzle_line.h"

#include <algorithm>

#include "chess/board.h"
#include "engine/mate_solver.h"

namespace Tools {
namespace {

using Chess::Board;
using Chess::MateSolver;
using Chess::Move;
using Chess::SolverBudgetExceeded;

// An empty list passes, and front() is then never reached.
bool AllOnSameSquares(const std::vector<Move>& moves) {
  return std::all_of(moves.begin(), moves.end(), [&](Move m) { return SameSquares(m, moves.front()); });
}

// The stored move among several promotions on the same squares: the queen, as a player would pick.
Move Representative(const std::vector<Move>& moves) {
  for (const Move move : moves)
    if (move.MoveFlag() == Move::Flag::PromoteToQueen) return move;
  return moves.front();
}

class LineBuilder {
 public:
  explicit LineBuilder(uint64_t nodeBudget) : solver(nodeBudget) {}

  // Extends the line from a position with the solver to move and a mate in exactly `moves`.
  bool Extend(Board& board, int moves, PuzzleLine& line) {
    const std::vector<Move> winning = solver.WinningMoves(board, moves);
    if (winning.empty()) return false;
    if (!AllOnSameSquares(winning)) return false;
    if (winning.size() > 1) line.promotionTwins = true;
    const Move key = Representative(winning);
    line.solverMoves.push_back(key);
    if (moves == 1) return true;

    // Each move made here is unmade in reverse order before returning. Only a solver exception
    // skips this, and FindPuzzleLine does not use its board after one.
    board.MakeMove(key, true);
    const auto outcomes = solver.ReplyOutcomes(board, moves - 1);
    int longest = 0;
    for (const auto& [reply, distance] : outcomes) longest = std::max(longest, distance);
    bool extended = false;
    for (const auto& [reply, distance] : outcomes) {
      // With three moves left and replies that last 2, 1 and 2, only the first and third are
      // tried.
      if (distance != longest) continue;
      // Works on a copy, so a reply that fails leaves no moves behind in `line`.
      PuzzleLine attempt = line;
      attempt.defenderReplies.push_back(reply);
      board.MakeMove(reply, true);
      extended = Extend(board, longest, attempt);
      board.UnmakeMove(reply, true);
      if (extended) {
        line = std::move(attempt);
        break;
      }
    }
    board.UnmakeMove(key, true);
    // A longest defence that still allows a quicker mate would leave the record short of moves.
    return extended && longest == moves - 1;
  }

  MateSolver solver;
};

}  // namespace

bool SameSquares(Move a, Move b) { return a.StartSquare() == b.StartSquare() && a.TargetSquare() == b.TargetSquare(); }

const char* LineFaultName(LineFault fault) {
  switch (fault) {
    case LineFault::None: return "kept";
    case LineFault::NoMate: return "no forced mate in the stated moves";
    case LineFault::ShorterMate: return "shorter mate than stated";
    case LineFault::SeveralKeys: return "more than one winning first move";
    case LineFault::SeveralContinuations: return "a later solver move is not unique";
    case LineFault::TooHard: return "proof past the node budget";
  }
  return "?";
}

LineResult FindPuzzleLine(const std::string& fen, int mateIn, uint64_t nodeBudget) {
  LineResult result;
  Board board;
  board.LoadPosition(fen);
  LineBuilder builder(nodeBudget);
  try {
    const int distance = builder.solver.MateDistance(board, mateIn);
    // Read before the line is built, so it counts the distance proof alone; it stays 0 if that
    // proof runs out of budget.
    result.nodes = builder.solver.Nodes();
    if (distance == 0) result.fault = LineFault::NoMate;
    else if (distance < mateIn) result.fault = LineFault::ShorterMate;
    else if (mateIn == 1) {
      const std::vector<Move> mates = builder.solver.WinningMoves(board, 1);
      // The distance of 1 just proven means the list is not empty.
      result.line.solverMoves.push_back(mates.front());
      result.line.matingMoves = static_cast<int>(mates.size());
    } else if (!AllOnSameSquares(builder.solver.WinningMoves(board, mateIn))) {
      result.fault = LineFault::SeveralKeys;
    } else if (!builder.Extend(board, mateIn, result.line)) {
      result.fault = LineFault::SeveralContinuations;
    }
  } catch (const SolverBudgetExceeded&) {
    result.fault = LineFault::TooHard;
  }
  // Extend may have stored moves before it failed; a faulty result must not carry that partial
  // line.
  if (result.fault != LineFault::None) result.line = {};
  return result;
}

}  // namespace Tools
