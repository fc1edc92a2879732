#pragma once
#include <cstdint>
#include <string>

namespace Chess {

// What the latest search (or book move) found, kept for inspection only: nothing in the game shows it.
struct SearchDiagnostics {
  int lastCompletedDepth = 0;
  // The best move (or the book move) in standard algebraic notation for the searched position.
  std::string moveVal;
  // The best move's name ("e2-e4").
  std::string move;
  int eval = 0;
  // Set by the players when the move came from the opening book.
  bool isBook = false;
  // Static evaluations made in quiescence. 64 bits: an endless search passes 2^31 within minutes.
  int64_t numPositionsEvaluated = 0;
};

}  // namespace Chess
