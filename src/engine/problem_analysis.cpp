/*
 * Describes a mate problem by asking the solver in stages, each resting on the one before: the
 * shortest distance, then the keys at that distance, then duals and threat if the key is unique.
 * The threat comes from rebuilding the position after the key with the side to move switched.
 */
#include "engine/problem_analysis.h"

#include <string>

#include "chess/fen_utility.h"
#include "chess/position_check.h"
#include "chess/text.h"

namespace Chess {
namespace {

void FindDualsAndThreat(Board& board, Move key, int mateIn, MateSolver& solver, size_t dualsWanted,
                        ProblemAnalysis& analysis) {
  board.MakeMove(key, true);
  if (mateIn > 1) {
    for (const auto& [defence, distance] : solver.ReplyOutcomes(board, mateIn - 1)) {
      // Tested between defences only, so the total can overshoot: with 1 wanted, a defence with
      // three mating answers adds two duals.
      if (analysis.duals.size() >= dualsWanted) break;
      board.MakeMove(defence, true);
      // The defence is answered within the moves left; every mating answer past the first is a dual.
      const std::vector<Move> answers = solver.WinningMoves(board, mateIn - 1);
      for (size_t i = 1; i < answers.size(); i++) analysis.duals.emplace_back(answers[i], defence);
      board.UnmakeMove(defence, true);
    }
    analysis.threat = KeyThreat(board, mateIn, solver);
  }
  board.UnmakeMove(key, true);
}

}  // namespace

std::optional<Board> DefenderPasses(const Board& afterKey) {
  const std::string current = FenUtility::CurrentFen(afterKey);
  // The fields are views, so `current` must outlive the join.
  std::vector<std::string_view> fields = Text::Words(current);
  fields[1] = fields[1] == "w" ? "b" : "w";
  fields[3] = "-";  // a pass is no double step
  const std::string fen = Text::Join(fields, ' ');
  if (FindPositionProblem(fen)) return std::nullopt;
  Board passed;
  passed.LoadPosition(fen);
  return passed;
}

std::optional<Move> KeyThreat(const Board& afterKey, int mateIn, MateSolver& solver) {
  if (mateIn < 2) return std::nullopt;
  std::optional<Board> passed = DefenderPasses(afterKey);
  if (!passed) return std::nullopt;
  // The key has used one move: in a mate in 3, the threat must mate within 2.
  const std::vector<Move> threats = solver.WinningMoves(*passed, mateIn - 1);
  if (threats.empty()) return std::nullopt;
  return threats.front();
}

ProblemAnalysis AnalyseProblem(Board& board, int maxMoves, MateSolver& solver, size_t dualsWanted) {
  ProblemAnalysis analysis;
  analysis.mateIn = solver.MateDistance(board, maxMoves);
  if (analysis.mateIn == 0) return analysis;
  analysis.keys = solver.WinningMoves(board, analysis.mateIn);
  // With several keys there is no single position after the key to examine, so duals and threat
  // stay empty.
  if (analysis.keys.size() == 1) FindDualsAndThreat(board, analysis.keys.front(), analysis.mateIn, solver, dualsWanted, analysis);
  return analysis;
}

}  // namespace Chess
