#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "puzzle_line.h"
#include "source_problem.h"

namespace Tools {

// Mates in 1 taken from the proven lines of deeper puzzles. The sources hold few mates in 1 of
// their own, but every line of a mate in N passes mates in 1 on the way.

// The position one solver move before the mate on the stored line itself. A player who solved the
// parent meets it again, so it is the fallback: it has a single mating move, since the parent's
// last move was proven the only one.
SourceProblem PositionBeforeMate(const SourceProblem& parent, const PuzzleLine& line);

// A mate in 1 the stored line never passes: the defender, to move before the parent's last
// solver move, plays another reply than the stored one (every reply there still loses at once).
// Of those replies not in `taken` (position keys), the first whose position has a single mating
// move on other squares than the parent's own last move, else with a single mating move, else any.
std::optional<SourceProblem> SideLineMateInOne(const SourceProblem& parent, const PuzzleLine& line,
                                               const std::set<std::string>& taken);

// The position key of every position along the stored line with the solver to move, the start
// included: the positions a player meets while solving it.
std::vector<std::string> SolverPositionsOnLine(const std::string& fen, const PuzzleLine& line);

}  // namespace Tools
