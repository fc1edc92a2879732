#pragma once
#include <filesystem>
#include <string>

namespace Tools {

struct ImportOptions {
  std::filesystem::path sources = "/usr/share/pychess/learn/puzzles";
  std::filesystem::path assets;
  std::string referee = "/usr/games/stockfish";
  int jobs = 1;
  int challengeDays = 730;
  uint64_t nodeBudget = 60'000'000;
};

// Reads the source collections, proves and referees every candidate, and writes the catalogue,
// the challenges and the provenance file. Prints progress and a summary; returns the exit code.
int ImportProblems(const ImportOptions& options);

}  // namespace Tools
