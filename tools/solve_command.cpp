/*
 * Answers one question about one position: is there a mate within a given number of moves, and
 * what are its keys, cooks, duals and threat. The arguments and then the position are checked
 * before the board is loaded, and the analysis itself is left to AnalyseProblem. Findings go to
 * one stream and refusals to the other.
 */
#include "solve_command.h"

#include <optional>

#include "chess/board.h"
#include "chess/long_algebraic.h"
#include "chess/position_check.h"
#include "chess/text.h"
#include "engine/mate_solver.h"
#include "engine/problem_analysis.h"

namespace Tools {
namespace {

constexpr int defaultMoves = 5;
// Past a mate in 8 a proof over every defence takes longer than anyone waits at a prompt.
constexpr int mostMoves = 8;

}  // namespace

int SolveCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // A FEN contains spaces, so it must arrive as a single quoted argument; unquoted, its six fields
  // would count as six arguments and be refused.
  if (arguments.empty() || arguments.size() > 2) {
    err << "usage: zelvar-tools solve FEN [N]\n";
    return 2;
  }
  const std::string& fen = arguments[0];
  int moves = defaultMoves;
  if (arguments.size() == 2) {
    const std::optional<int> given = Chess::Text::ParseNumber<int>(arguments[1]);
    // Text that isn't a number, 0 and 9 are all refused rather than clamped, so the answer is
    // always about the N that was asked for.
    if (!given || *given < 1 || *given > mostMoves) {
      err << "N must be a whole number from 1 to " << mostMoves << ", not \"" << arguments[1] << "\"\n";
      return 2;
    }
    moves = *given;
  }
  if (const std::optional<std::string> problem = Chess::FindPositionProblem(fen)) {
    err << "refused: " << *problem << "\n";
    return 2;
  }
  Chess::Board board;
  board.LoadPosition(fen);
  Chess::MateSolver solver;
  const Chess::ProblemAnalysis analysis = Chess::AnalyseProblem(board, moves, solver);
  // Finding no mate is a valid answer, so it also returns 0; scripts must read the output to tell
  // the two apart.
  if (analysis.mateIn == 0) {
    out << "no mate in " << moves << "\n";
    return 0;
  }
  out << "mate in " << analysis.mateIn << "\n";
  for (const Chess::Move key : analysis.keys) out << "key " << Chess::ToLongAlgebraic(key) << "\n";
  // Starts at 1 because the first key is no cook. With keys a and b the output is key a, key b,
  // cook b.
  for (size_t i = 1; i < analysis.keys.size(); i++) out << "cook " << Chess::ToLongAlgebraic(analysis.keys[i]) << "\n";
  for (const auto& [dual, defence] : analysis.duals)
    out << "dual " << Chess::ToLongAlgebraic(dual) << " after " << Chess::ToLongAlgebraic(defence) << "\n";
  if (analysis.threat) out << "threat " << Chess::ToLongAlgebraic(*analysis.threat) << "\n";
  return 0;
}

}  // namespace Tools
