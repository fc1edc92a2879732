/*
 * Turns a won level into the text of its key and its tries. The tries come first: candidates are
 * picked from the start position, proven, and each proven one is written out with its refutation.
 * The key's line is then built from its notation, its kinds and the threat it makes, which a
 * separate solver looks for.
 */
#include "puzzle/tries/level_tries.h"

#include <chrono>

#include "chess/board.h"
#include "engine/mate_solver.h"
#include "engine/problem_analysis.h"
#include "puzzle/tries/try_notation.h"

namespace Chess::Game {
namespace {

constexpr const char* kSeparator = " \u00b7 ";

// The threat as "Threat 2.Qg7#", or nothing when the key threatens no mate that was proven in time.
std::string ThreatLine(const Board& start, const TriesQuestion& question, const TryLimits& limits,
                       const std::atomic<bool>* stop) {
  Board afterKey = start;
  afterKey.MakeMove(question.key, true);
  MateSolver solver;
  // The threat has a perTry allowance of its own, counted from here and not bounded by
  // limits.total, which ProveTries uses.
  solver.StopWhen(stop, std::chrono::steady_clock::now() + limits.perTry);
  try {
    const std::optional<Move> threat = KeyThreat(afterKey, question.mateIn, solver);
    if (!threat) return "";
    return std::string("Threat ") + ThreatText(*DefenderPasses(afterKey), *threat);
  } catch (const SolverStopped&) {
  } catch (const SolverBudgetExceeded&) {
  }
  // Neither solver exception leaves this function, so tries already proven still reach the caller.
  return "";
}

}  // namespace

LevelTriesAnswer WorkOutTries(const TriesQuestion& question, const TryLimits& limits, const std::atomic<bool>* stop) {
  Board start;
  start.LoadPosition(question.fen);
  LevelTriesAnswer answer;
  const std::vector<Move> candidates = TryCandidates(start, question.mostChosen);
  for (const ProvenTry& proven : ProveTries(start, question.mateIn, candidates, limits, stop))
    answer.tries.push_back({proven, TryText(start, proven.move, proven.refutation)});
  answer.key = KeyText(start, question.key);
  std::string character;
  // The separator goes before every part but the first, so two kinds read "Quiet key · Sacrifice".
  for (const std::string& kind : question.keyKinds) character += (character.empty() ? "" : kSeparator) + kind;
  const std::string threat = ThreatLine(start, question, limits, stop);
  if (!threat.empty()) character += (character.empty() ? "" : kSeparator) + threat;
  if (!character.empty()) answer.key += " " + character;
  return answer;
}

}  // namespace Chess::Game
