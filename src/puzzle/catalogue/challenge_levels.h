#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One daily challenge. mateIn is 0-based like a group index; fen holds a whole level record.
struct Challenge_Data {
  int32_t mateIn = 0;
  std::string fen;
  // Authored, never read: completion lives in the daily challenge's own store.
  bool isCompleted = false;
};

// The challenge catalogue; the list index is the challenge index, one challenge per day.
struct ChallengeLevels {
  std::vector<Challenge_Data> levels;
};
