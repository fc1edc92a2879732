#pragma once
#include <cstdint>
#include <vector>

namespace Chess::Game {

// The score histories the graph draws: one per mate group, then the daily challenge's.
class ScoreHistory {
 public:
  virtual ~ScoreHistory() = default;
  virtual int HistoryCount() const = 0;
  // Oldest first; its first entry is the seed of a fresh history, which no play scored.
  virtual const std::vector<std::int32_t>& getListByMateIndex(int mateIndex) const = 0;
  virtual int ChallengeDataIndex() const = 0;
};

}  // namespace Chess::Game
