#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chess/move.h"

namespace Uci {

// "cp 35", or "mate 3" / "mate -2": mates in moves, negative when the side to move is mated.
std::string ScoreText(int eval);

// What the search knows at the end of an iteration (or of a mate proof).
struct IterationReport {
  int depth = 0;
  int selectiveDepth = 0;
  int eval = 0;
  int64_t nodes = 0;
  int64_t millis = 0;
  // Left out of the line when the answer used no table.
  std::optional<int> hashFull;
  // The expected line from the root, its best move first.
  std::vector<Chess::Move> line;
};
// "info depth ... seldepth ... score ... nodes ... nps ... hashfull ... time ... pv <line>".
std::string InfoLine(const IterationReport& report);

// What a search in the middle of an iteration can say: no score yet, but where it is.
struct ProgressReport {
  int depth = 0;
  int selectiveDepth = 0;
  int64_t nodes = 0;
  int64_t millis = 0;
  int hashFull = 0;
  Chess::Move currentMove;
  int currentMoveNumber = 0;
};
// "info depth ... seldepth ... nodes ... nps ... hashfull ... time ... currmove ... currmovenumber ...".
std::string ProgressLine(const ProgressReport& report);

// "bestmove e2e4 ponder e7e5" (the reply the search expects, when it has one), or "bestmove 0000"
// when the search found no move.
std::string BestMoveLine(Chess::Move move, Chess::Move ponder = Chess::Move::InvalidMove());

}  // namespace Uci
