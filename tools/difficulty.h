#pragma once
#include <cstdint>
#include <string>

#include "puzzle_line.h"

namespace Tools {

// How hard a puzzle is to solve, for ordering a group from teaching to testing levels. Higher is
// harder: the effort our exact search needs to prove the mate (log scale), plus a step for a key
// that gives no check and a smaller one for a key that captures nothing (quiet keys are the ones
// players miss), plus the number of moves the solver has to choose from.
double DifficultyScore(const std::string& fen, const PuzzleLine& line, uint64_t proofNodes);

}  // namespace Tools
