/*
 * Caches search results per position, so that a position reached again by another move order or a
 * deeper iteration need not be searched anew. Each call takes its slot from the board's current
 * key, so a store must run with the board back at the position it describes. Different keys can
 * share a slot; the key kept in the entry tells a lookup whose result it holds.
 */
#include "engine/transposition_table.h"

#include <algorithm>

#include "engine/mate_score.h"

namespace Chess {

TranspositionTable::TranspositionTable(const Board& board, int size)
    : entries(static_cast<size_t>(size), Entry{}),
      size(static_cast<uint64_t>(size)),
      sizeInverse(~static_cast<unsigned __int128>(0) / static_cast<uint64_t>(size) + 1),
      board(board) {}

void TranspositionTable::Clear() { std::fill(entries.begin(), entries.end(), Entry{}); }

int TranspositionTable::HashFull() const {
  const size_t sample = std::min<size_t>(entries.size(), 1000);
  const auto used = std::count_if(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(sample),
                                  [](const Entry& entry) { return entry.key != 0 || entry.depth != 0; });
  // With 50 of 200 entries used this gives 250; multiplying before dividing keeps the fraction.
  return static_cast<int>(static_cast<size_t>(used) * 1000 / sample);
}

int TranspositionTable::LookupEvaluation(int depth, int plyFromRoot, int alpha, int beta) const {
  if (!enabled) return lookupFailed;
  const Entry& entry = entries[Index()];
  if (entry.key != board.ZobristKey) return lookupFailed;
  // A result from a deeper search also answers a shallower request, but never the reverse.
  if (entry.depth < depth) return lookupFailed;
  const int value = CorrectRetrievedMateScore(entry.value, plyFromRoot);
  switch (entry.nodeType) {
    case Exact: return value;
    // A bound only helps when it settles the window: a lower bound of 120 answers for beta 100,
    // but for beta 150 the true score is still open.
    case LowerBound: return value >= beta ? value : lookupFailed;
    case UpperBound: return value <= alpha ? value : lookupFailed;
    default: return lookupFailed;
  }
}

void TranspositionTable::StoreEvaluation(int depth, int numPlySearched, int eval, int evalType, Move move) {
  if (!enabled) return;
  Entry& entry = entries[Index()];
  entry.key = board.ZobristKey;
  entry.value = CorrectMateScoreForStorage(eval, numPlySearched);
  entry.move = move;
  entry.depth = static_cast<uint8_t>(depth);
  entry.nodeType = static_cast<uint8_t>(evalType);
}

// A mate m plies from the root found p plies down is a mate m - p plies from the stored position;
// met again at ply p' it becomes (m - p) + p' plies from that root.
int TranspositionTable::CorrectMateScoreForStorage(int score, int numPlySearched) {
  if (!IsMateScore(score)) return score;
  return score > 0 ? score + numPlySearched : score - numPlySearched;
}

int TranspositionTable::CorrectRetrievedMateScore(int score, int numPlySearched) {
  if (!IsMateScore(score)) return score;
  return score > 0 ? score - numPlySearched : score + numPlySearched;
}

}  // namespace Chess
