#pragma once
#include <cstdint>
#include <string>

#include "chess/move.h"

namespace Uci {

// "cp 35", or "mate 3" / "mate -2": mates in moves, negative when the side to move is mated.
std::string ScoreText(int eval);

struct IterationReport {
  int depth = 0;
  int eval = 0;
  int64_t nodes = 0;
  int64_t millis = 0;
  Chess::Move bestMove;
};
// "info depth ... score ... nodes ... nps ... time ... pv <best move>".
std::string InfoLine(const IterationReport& report);

// "bestmove e2e4", or "bestmove 0000" when the search found no move.
std::string BestMoveLine(Chess::Move move);

}  // namespace Uci
