/*
 * Proves the shortest mate in a position and words the result for display. StudyProblem tries the
 * lengths in turn, has the shortest one analysed, and lets VerdictOf write keys, line, duals and
 * threat as notation. The helpers share one board and undo their moves before returning normally.
 * ProblemStudy runs this on a worker thread, which hands over verdict_ by setting finished_; the
 * caller then collects it with TakeVerdict or drops it with Cancel.
 */
#include "puzzle/setup/problem_study.h"

#include <algorithm>

#include "chess/board.h"
#include "chess/pgn_creator.h"
#include "engine/mate_solver.h"
#include "engine/problem_analysis.h"

namespace Chess::Game {
namespace {

// The defender holds out longest at every turn, so the line is as long as the mate.
std::vector<Move> ProvenLine(Board& board, Move key, int mateIn, MateSolver& solver) {
  // A mate in three gives the key, then a reply and an answer for left = 2 and for left = 1: five
  // moves in all.
  std::vector<Move> line{key};
  board.MakeMove(key, true);
  for (int left = mateIn - 1; left > 0; left--) {
    const std::vector<std::pair<Move, int>> outcomes = solver.ReplyOutcomes(board, left);
    const auto longest = std::max_element(outcomes.begin(), outcomes.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    line.push_back(longest->first);
    board.MakeMove(line.back(), true);
    line.push_back(solver.MatingMove(board, left));
    board.MakeMove(line.back(), true);
  }
  // Undone last move first, so the caller gets its board back as it was.
  for (auto move = line.rbegin(); move != line.rend(); ++move) board.UnmakeMove(*move, true);
  return line;
}

ProblemVerdict VerdictOf(Board& board, const ProblemAnalysis& analysis, int limit, MateSolver& solver) {
  ProblemVerdict verdict;
  verdict.limit = limit;
  if (analysis.mateIn == 0) return verdict;
  verdict.outcome = ProblemVerdict::Outcome::Mate;
  verdict.mateIn = analysis.mateIn;
  for (const Move key : analysis.keys) verdict.keys.push_back(PGNCreator::NotationFromMove(board, key));
  // Without a single key there is no one line to follow, so line, duals and threat stay empty.
  if (analysis.keys.size() != 1) return verdict;
  // The duals and the threat are moves of the positions after the key.
  const Move key = analysis.keys.front();
  verdict.line = ProvenLine(board, key, analysis.mateIn, solver);
  board.MakeMove(key, true);
  for (const auto& [answer, defence] : analysis.duals) {
    // Lets one more than dualsNamed through, matching the count StudyProblem asks for: if it were
    // 3, a fourth dual would still be stored.
    if (verdict.duals.size() > ProblemVerdict::dualsNamed) break;
    // Each move is worded in the position it is played from: the defence before it is made, the
    // answer after.
    const std::string defenceText = PGNCreator::NotationFromMove(board, defence);
    board.MakeMove(defence, true);
    verdict.duals.emplace_back(PGNCreator::NotationFromMove(board, answer), defenceText);
    board.UnmakeMove(defence, true);
  }
  board.UnmakeMove(key, true);
  if (analysis.threat) {
    board.MakeMove(key, true);
    // The threat is what the solver would play if the defender could pass, so it is worded on the
    // passed board. Without such a board it stays empty.
    if (std::optional<Board> passed = DefenderPasses(board))
      verdict.threat = PGNCreator::NotationFromMove(*passed, *analysis.threat);
    board.UnmakeMove(key, true);
  }
  return verdict;
}

}  // namespace

ProblemVerdict StudyProblem(const std::string& fen, int limit, const std::atomic<bool>* stop,
                            std::atomic<int>* lengthNow, uint64_t nodeBudget) {
  Board board;
  board.LoadPosition(fen);
  MateSolver solver(nodeBudget, stop);
  try {
    int mateIn = 0;
    // Going upwards makes the first length that succeeds the shortest mate; mateIn stays 0 when
    // none up to the limit does.
    for (int length = 1; length <= limit && mateIn == 0; length++) {
      if (lengthNow) lengthNow->store(length, std::memory_order_relaxed);
      if (solver.MatesWithin(board, length)) mateIn = length;
    }
    // The shortest mate is proven already; the analysis asks no more of the solver than its keys,
    // the duals the verdict names and the threat.
    const ProblemAnalysis analysis =
        mateIn == 0 ? ProblemAnalysis{} : AnalyseProblem(board, mateIn, solver, ProblemVerdict::dualsNamed + 1);
    return VerdictOf(board, analysis, limit, solver);
  } catch (const SolverBudgetExceeded&) {
    // The exception may leave moves made on the board, which is local and simply discarded.
    ProblemVerdict verdict;
    verdict.outcome = ProblemVerdict::Outcome::GaveUp;
    verdict.limit = limit;
    return verdict;
  }
}

void ProblemStudy::Solve(const std::string& fen, int limit) {
  // Joins an earlier worker first, because assigning to a thread that is still joinable ends the
  // program.
  Cancel();
  solving_ = true;
  lengthNow_.store(1, std::memory_order_relaxed);
  worker_ = std::thread([this, fen, limit] {
    try {
      verdict_ = StudyProblem(fen, limit, &stop_, &lengthNow_, nodeBudget_);
    } catch (const SolverStopped&) {
      // Cancelled: the verdict is never read.
    }
    finished_.store(true, std::memory_order_release);
  });
}

std::optional<ProblemVerdict> ProblemStudy::TakeVerdict() {
  // The acquire pairs with the worker's release, so verdict_ is fully written once finished_ reads
  // true. A verdict can be taken once, as solving_ is cleared below.
  if (!solving_ || !finished_.load(std::memory_order_acquire)) return std::nullopt;
  worker_.join();
  solving_ = false;
  finished_.store(false, std::memory_order_relaxed);
  return std::move(verdict_);
}

void ProblemStudy::Cancel() {
  // Set before the join, which would otherwise wait for the whole proof, and cleared only after
  // it, so the worker cannot miss it.
  stop_.store(true, std::memory_order_relaxed);
  if (worker_.joinable()) worker_.join();
  stop_.store(false, std::memory_order_relaxed);
  finished_.store(false, std::memory_order_relaxed);
  solving_ = false;
  verdict_ = {};
}

}  // namespace Chess::Game
