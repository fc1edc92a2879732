#pragma once
#include <string>
#include <vector>

// One catalogue group: the level records of the mate-in-N puzzles of one N, in playing order.
struct Mate {
  std::vector<std::string> levels;
};

// The level catalogue. mates[g] holds the mate-in-(g+1) puzzles.
struct LevelData {
  std::vector<Mate> mates;
};
