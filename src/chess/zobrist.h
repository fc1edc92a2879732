#pragma once
#include <cstdint>

namespace Chess {

class Board;

// Random numbers for incremental position hashing, read from the random-number file once per
// process. The tables are filled by the first board load and are read-only afterwards, so the
// search thread may share them without locking.
struct Zobrist {
  static inline uint64_t piecesArray[8][2][64];
  static inline uint64_t castlingRights[16];
  // Index 0 (no en-passant file) is part of a key computed from scratch but never XORed by the
  // incremental updates; keys stored in the opening book rely on that asymmetry.
  static inline uint64_t enPassantFile[9];
  static inline uint64_t sideToMove;

  // Runs the initialisation once; a second thread asking at the same moment waits for it.
  static void EnsureInitialised();
  static uint64_t CalculateZobristKey(const Board& board);
};

}  // namespace Chess
