#pragma once
#include <filesystem>
#include <string>

#include "puzzle/catalogue/challenge_levels.h"
#include "puzzle/catalogue/level_data.h"

namespace Chess::Game {

// The catalogue on disk: one text file per group, "levels/mate_in_<N>.txt", one level record per
// line; the challenges in "challenges/challenges.tsv", one "<mateIn><TAB><level record>" per line.
// Blank lines and lines starting with "#" are skipped in both.
struct CatalogueFiles {
  static constexpr const char* levelsFolder = "levels";
  static constexpr const char* challengesFile = "challenges/challenges.tsv";
  static std::string GroupFileName(int group) { return "mate_in_" + std::to_string(group + 1) + ".txt"; }
};

// Groups are read from mate_in_1.txt upwards until a file is missing. A line that is not a sound
// record is logged with its file and line number and left out; the rest of the catalogue loads.
LevelData LoadLevelData(const std::filesystem::path& assetsFolder);
ChallengeLevels LoadChallengeLevels(const std::filesystem::path& assetsFolder);

}  // namespace Chess::Game
