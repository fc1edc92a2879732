#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "source_problem.h"

namespace Tools {

struct PgnReadResult {
  std::vector<SourceProblem> problems;
  std::vector<SkippedProblem> skipped;
};

// Reads puzzle games: each game's [FEN] tag with a [Termination "mate in N"] tag (N 1..4) becomes
// a problem; the moves given are ignored, the line is recomputed. The collections write
// impossible move numbers ("1 0"), so the FEN's counters are reset to "0 1". A game with a
// White or Black player is a position from play; the study files' teaching positions name none.
PgnReadResult ReadPgnPuzzles(std::string_view text, const std::string& collection);

}  // namespace Tools
