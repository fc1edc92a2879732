#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Tools {

struct RunLevelsOptions {
  std::filesystem::path assets;
  int jobs = 1;
  uint64_t seed = 1;
  // Records drawn by the seed from those selected; 0 plays them all.
  int sample = 0;
  bool levels = true;
  bool challenges = true;
  std::chrono::milliseconds turnLimit{20000};
};

struct RecordFailure {
  std::string record;  // "level 1/17 (id 123456789, mate in 2)"
  std::string kind;
  std::string detail;
};

struct RunLevelsSummary {
  int played = 0;
  int wrongMovesPlayed = 0;
  int withoutWrongMove = 0;
  int defenderDeviations = 0;
  std::vector<RecordFailure> failures;
  std::map<std::string, int> failuresByKind;
  double seconds = 0;
};

// Plays the selected shipped puzzles through the game, each record in a fresh scene, spread over
// `jobs` worker processes (the game controller and its managers publish static instances, so one
// scene per process). Progress goes to `progress`.
RunLevelsSummary RunLevels(const RunLevelsOptions& options, std::ostream& progress);

// Failures, one per line, then the counts.
void PrintRunLevelsReport(const RunLevelsSummary& summary, std::ostream& out);

}  // namespace Tools
