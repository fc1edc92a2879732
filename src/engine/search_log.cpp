/*
 * Logs the summary of a search: a mate announcement if the score is one, then move and score, then
 * the counters. StartSearch calls it last, and only with threading off.
 */
#include <string>

#include "engine/search.h"
#include "platform/core/log.h"

namespace Chess {

// The summary of the last iteration that ran, completed or not.
void Search::LogDebugInfo() const {
  AnnounceMate();
  Platform::Log("Best move: " + bestMoveThisIteration.Name() + " Eval: " + std::to_string(bestEvalThisIteration) +
                " Search time: " + std::to_string(ElapsedMillis()) + " ms.");
  Platform::Log("Num nodes: " + std::to_string(numNodes) + " num Qnodes: " + std::to_string(numQNodes) +
                " num cutoffs: " + std::to_string(numCutoffs) + " num TThits " + std::to_string(numTranspositions));
}

void Search::AnnounceMate() const {
  if (!IsMateScore(bestEvalThisIteration)) return;
  const int numPlyToMate = NumPlyToMateFromScore(bestEvalThisIteration);
  // Plies round up to the mating side's moves: 3 plies give (3 + 1) / 2 = 2.
  const int numMovesToMate = (numPlyToMate + 1) / 2;
  const int sideSign = board.WhiteToMove ? 1 : -1;
  // The score is relative to the side to move: a positive one with Black to move turns negative
  // here, so Black mates.
  const std::string side = sideSign * bestEvalThisIteration < 0 ? "Black" : "White";
  Platform::Log(side + " can mate in " + std::to_string(numMovesToMate) + " move" +
                (numMovesToMate > 1 ? "s" : ""));
}

}  // namespace Chess
