#include "uci/search_report.h"

#include <algorithm>

#include "chess/long_algebraic.h"
#include "engine/mate_score.h"

namespace Uci {

std::string ScoreText(int eval) {
  if (!Chess::IsMateScore(eval)) return "cp " + std::to_string(eval);
  const int moves = (Chess::NumPlyToMateFromScore(eval) + 1) / 2;
  return "mate " + std::to_string(eval > 0 ? moves : -moves);
}

std::string InfoLine(const IterationReport& report) {
  // A fast iteration reports 0 ms; count it as one so the rate stays finite.
  const int64_t nodesPerSecond = report.nodes * 1000 / std::max<int64_t>(report.millis, 1);
  return "info depth " + std::to_string(report.depth) + " score " + ScoreText(report.eval) + " nodes " +
         std::to_string(report.nodes) + " nps " + std::to_string(nodesPerSecond) + " time " +
         std::to_string(report.millis) + " pv " + (report.bestMove.IsInvalid() ? "0000" : Chess::ToLongAlgebraic(report.bestMove));
}

std::string BestMoveLine(Chess::Move move) {
  return "bestmove " + (move.IsInvalid() ? std::string("0000") : Chess::ToLongAlgebraic(move));
}

}  // namespace Uci
