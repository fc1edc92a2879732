/*
 * Keeps the opening book in memory and draws moves from it. A pick turns the play counts of a
 * position into weights, evens them out, and walks their running sum until it reaches a random
 * number.
 */
#include "engine/book/book.h"

#include <chrono>
#include <vector>

namespace Chess {
namespace {

constexpr float smoothingStrength = 0.5f;

// Nanoseconds rather than milliseconds, so two books asked in the same instant still differ.
int32_t ClockSeed() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  // The mask keeps the low 31 bits, so the seed is never negative.
  return static_cast<int32_t>(static_cast<uint64_t>(ticks) & 0x7FFFFFFF);
}

}  // namespace

void Book::Add(uint64_t positionKey, Move move) { Add(positionKey, move, 1); }

void Book::Add(uint64_t positionKey, Move move, int numTimesPlayed) {
  bookPositions[positionKey].AddMove(move, numTimesPlayed);
}

bool Book::HasPosition(uint64_t positionKey) const { return bookPositions.contains(positionKey); }

const BookPosition& Book::GetBookPosition(uint64_t positionKey) const { return bookPositions.at(positionKey); }

Move Book::MoveWhileYoung(const Board& board, int maxBookPly) const {
  // HasPosition is asked before the draw, which throws on an unknown key. A plyCount equal to
  // maxBookPly still gets a book move.
  if (board.plyCount > maxBookPly || !HasPosition(board.ZobristKey)) return Move::InvalidMove();
  return GetRandomBookMoveWeighted(board.ZobristKey);
}

Move Book::GetRandomBookMoveWeighted(uint64_t positionKey) const {
  SeededRandom random(ClockSeed());
  return GetRandomBookMoveWeighted(positionKey, random);
}

Move Book::GetRandomBookMoveWeighted(uint64_t positionKey, SeededRandom& random) const {
  const auto& moves = GetBookPosition(positionKey).numTimesMovePlayed;
  std::vector<float> weights;
  weights.reserve(moves.size());
  for (const auto& entry : moves) weights.push_back(static_cast<float>(entry.numTimesPlayed));
  SmoothWeights(weights, smoothingStrength);

  float total = 0;
  for (float weight : weights) total += weight;

  const auto r = static_cast<float>(random.NextDouble());
  float cumulative = 0;
  // With weights 8 and 4 the running sum goes 0.67, 1.0, so r = 0.5 gives the first move and r =
  // 0.7 the second.
  for (size_t i = 0; i < moves.size(); i++) {
    cumulative += weights[i] / total;
    if (cumulative >= r) return moves[i].move;
  }
  // Rounding can leave the last cumulative value just below r.
  return moves.front().move;
}

void Book::SmoothWeights(std::span<float> weights, float strength) {
  if (weights.empty()) return;
  float sum = 0;
  for (float weight : weights) sum += weight;
  const float mean = sum / static_cast<float>(weights.size());
  // Counts 10 and 2 with strength 0.5 have the mean 6 and become 8 and 4: the sum stays 12, and
  // the rarer move gains chances.
  for (float& weight : weights) weight += (mean - weight) * strength;
}

}  // namespace Chess
