#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>

#include "chess/board.h"
#include "chess/move.h"
#include "chess/seeded_random.h"
#include "engine/book/book_position.h"

namespace Chess {

// Positions, keyed by the board's incrementally kept Zobrist key, mapped to the moves played there.
class Book {
 public:
  void Add(uint64_t positionKey, Move move);
  void Add(uint64_t positionKey, Move move, int numTimesPlayed);

  bool HasPosition(uint64_t positionKey) const;
  // Throws std::out_of_range when the key is not in the book.
  const BookPosition& GetBookPosition(uint64_t positionKey) const;

  // A move drawn at random, weighted by the smoothed play counts. The key must be present (throws
  // std::out_of_range otherwise). The first form seeds a new generator from the clock.
  Move GetRandomBookMoveWeighted(uint64_t positionKey) const;
  Move GetRandomBookMoveWeighted(uint64_t positionKey, SeededRandom& random) const;

  // A weighted random move while the game is young (its plyCount at most maxBookPly) and the
  // position is in the book; else the invalid move.
  Move MoveWhileYoung(const Board& board, int maxBookPly) const;

  // Moves every weight the given fraction of the way towards the mean, in place.
  static void SmoothWeights(std::span<float> weights, float strength);

  std::unordered_map<uint64_t, BookPosition> bookPositions;
};

}  // namespace Chess
