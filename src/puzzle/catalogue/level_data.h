#pragma once
#include <string>
#include <vector>

// One catalogue group: the level records of the mate-in-N puzzles of one N, in playing order.
struct Mate {
  std::vector<std::string> levels;
  // The player's own problems ("My problems"), kept beside the catalogue: levels of any length, all
  // open. A catalogue group's every level is a mate in (group + 1).
  bool playersOwn = false;
  // In the player's group, each level's 0-based mate count.
  std::vector<int> mateCounts{};
};

// The level catalogue. mates[g] holds the mate-in-(g+1) puzzles.
struct LevelData {
  std::vector<Mate> mates;
};
