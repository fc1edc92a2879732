#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess {

// What the search has learned about positions, in a flat array indexed by the Zobrist key of the
// position the bound board holds at the moment of each call. One entry per slot, always replaced.
class TranspositionTable {
 public:
  static constexpr int lookupFailed = std::numeric_limits<int>::min();
  static constexpr int Exact = 0;
  static constexpr int LowerBound = 1;
  static constexpr int UpperBound = 2;

  // The all-zero entry is the empty one.
  struct Entry {
    uint64_t key;
    // Mate scores are held relative to this position, not to the root that found them.
    int32_t value;
    Move move;
    uint8_t depth;
    uint8_t nodeType;
  };
  static_assert(sizeof(Entry) == 16, "the table's memory budget assumes 16-byte entries");

  TranspositionTable(const Board& board, int size);

  void Clear();
  // The size is no power of two, so this is a true modulo: the key times a 128-bit inverse of the
  // size keeps the remainder as a fraction, which a multiplication by the size turns back into an
  // integer (exact for every 64-bit key). A division here cost more than the rest of a lookup.
  uint64_t Index() const { return IndexOf(board.ZobristKey); }
  uint64_t IndexOf(uint64_t key) const {
    const unsigned __int128 fraction = sizeInverse * key;
    const unsigned __int128 low = static_cast<uint64_t>(fraction);
    const unsigned __int128 high = fraction >> 64;
    return static_cast<uint64_t>(((low * size >> 64) + high * size) >> 64);
  }
  // The slot's move whoever owns the slot: move ordering only uses it as a first guess.
  Move GetStoredMove() const { return entries[Index()].move; }
  // Starts loading the slot of the board's position, which a lookup will soon need: the table is
  // too large for the caches, and the load is most of a lookup's time.
  void Prefetch() const { Prefetch(board.ZobristKey); }
  void Prefetch(uint64_t key) const { __builtin_prefetch(&entries[IndexOf(key)]); }
  const Entry& StoredEntry() const { return entries[Index()]; }

  // Per mille of the entries in use, counted over the first thousand (all of a smaller table).
  int HashFull() const;

  int LookupEvaluation(int depth, int plyFromRoot, int alpha, int beta) const;
  void StoreEvaluation(int depth, int numPlySearched, int eval, int evalType, Move move);

  static int CorrectMateScoreForStorage(int score, int numPlySearched);
  static int CorrectRetrievedMateScore(int score, int numPlySearched);

  std::vector<Entry> entries;
  uint64_t size;
  // floor((2^128 - 1) / size) + 1
  unsigned __int128 sizeInverse;
  bool enabled = true;

 private:
  const Board& board;
};

}  // namespace Chess
