/*
 * Formats search reports as lines of UCI text, without keeping state or writing anything out.
 * Iteration and progress lines share their depth and count parts, and moves pass through one
 * helper that turns the invalid move into "0000". The caller gets the finished string and sends
 * it.
 */
#include "uci/search_report.h"

#include <algorithm>

#include "chess/long_algebraic.h"
#include "engine/mate_score.h"

namespace Uci {
namespace {

std::string MoveText(Chess::Move move) { return move.IsInvalid() ? "0000" : Chess::ToLongAlgebraic(move); }

// "nodes ... nps ... [hashfull ...] time ...", as in Stockfish's lines.
std::string CountsText(int64_t nodes, int64_t millis, std::optional<int> hashFull) {
  // A fast iteration reports 0 ms; count it as one so the rate stays finite.
  const int64_t nodesPerSecond = nodes * 1000 / std::max<int64_t>(millis, 1);
  // The optional's presence decides, not its value: an empty table still prints "hashfull 0".
  return " nodes " + std::to_string(nodes) + " nps " + std::to_string(nodesPerSecond) +
         (hashFull ? " hashfull " + std::to_string(*hashFull) : "") + " time " + std::to_string(millis);
}

std::string DepthText(int depth, int selectiveDepth) {
  // The maximum keeps seldepth from ever falling below depth.
  return "info depth " + std::to_string(depth) + " seldepth " + std::to_string(std::max(depth, selectiveDepth));
}

}  // namespace

std::string ScoreText(int eval) {
  if (!Chess::IsMateScore(eval)) return "cp " + std::to_string(eval);
  // Plies become moves, rounded up: 3 plies to mate give (3 + 1) / 2 = 2, "mate 2"; being mated in
  // 4 plies gives 5 / 2 = 2, "mate -2".
  const int moves = (Chess::NumPlyToMateFromScore(eval) + 1) / 2;
  return "mate " + std::to_string(eval > 0 ? moves : -moves);
}

std::string InfoLine(const IterationReport& report) {
  std::string text = DepthText(report.depth, report.selectiveDepth) + " score " + ScoreText(report.eval) +
                     CountsText(report.nodes, report.millis, report.hashFull) + " pv";
  if (report.line.empty()) return text + " 0000";
  for (const Chess::Move move : report.line) text += " " + MoveText(move);
  return text;
}

std::string ProgressLine(const ProgressReport& report) {
  return DepthText(report.depth, report.selectiveDepth) + CountsText(report.nodes, report.millis, report.hashFull) +
         " currmove " + MoveText(report.currentMove) + " currmovenumber " + std::to_string(report.currentMoveNumber);
}

std::string BestMoveLine(Chess::Move move, Chess::Move ponder) {
  std::string text = "bestmove " + MoveText(move);
  // Without a best move there is nothing to reply to, so the ponder move is dropped too.
  if (!move.IsInvalid() && !ponder.IsInvalid()) text += " ponder " + MoveText(ponder);
  return text;
}

}  // namespace Uci
