#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "elo.h"
#include "match_game.h"

namespace Tools {

struct MatchOptions {
  EngineSetup first;
  EngineSetup second;
  TimeControl clock;
  int games = 200;
  int concurrency = 1;
  // One opening per line (see ReadOpenings); without a file the openings come from the book.
  std::filesystem::path openings;
  std::filesystem::path book;
  int bookPlies = 6;
  uint64_t seed = 1;
};

struct MatchSummary {
  // From the first engine's side.
  int wins = 0;
  int draws = 0;
  int losses = 0;
  int openings = 0;
  std::map<std::string, int> reasons;
  std::vector<EngineFault> faults;
  EloEstimate elo;
  double seconds = 0;
};

// Plays `games` games, opening k for games 2k and 2k + 1 with the colours swapped, on
// `concurrency` pairs of engine processes at once. A line per finished game goes to `progress`.
MatchSummary RunMatch(const MatchOptions& options, std::ostream& progress);

void PrintMatchReport(const MatchOptions& options, const MatchSummary& summary, std::ostream& out);

}  // namespace Tools
