#pragma once
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"
#include "engine/mate_solver.h"

namespace Chess {

// What a position is as a mate problem, every claim proven by the exact solver: the shortest forced
// mate within the limit, every key (a first move that keeps it), and for a problem with one key its
// duals (a defence the attacker can answer in more than one way and still mate in time) and its
// threat (what the key threatens if the defender could pass). Several keys make the problem cooked.
struct ProblemAnalysis {
  int mateIn = 0;  // 0: no forced mate within the limit
  std::vector<Move> keys;
  // (the second, third... mating answer, the defence it answers), after the single key.
  std::vector<std::pair<Move, Move>> duals;
  // The threat after a single quiet key, when there is one.
  std::optional<Move> threat;

  bool Sound() const { return keys.size() == 1 && duals.empty(); }
};

// Throws what the solver throws when stopped or out of budget; `board` is given back as it came.
// The duals are looked for until `dualsWanted` are found: a crowded problem can have hundreds, and
// proving each costs seconds that a player waiting on the verdict need not spend.
ProblemAnalysis AnalyseProblem(Board& board, int maxMoves, MateSolver& solver,
                               size_t dualsWanted = std::numeric_limits<size_t>::max());

// The position after the key with the attacker to move again, as if the defender passed; nothing
// when that is no position (the key gave check).
std::optional<Board> DefenderPasses(const Board& afterKey);
// What the key just made threatens in a mate in `mateIn`: the attacker's first move of a mate in
// the moves left were the defender to pass; nothing after a check, in a mate in 1, or when no mate
// is threatened. Throws what the solver throws.
std::optional<Move> KeyThreat(const Board& afterKey, int mateIn, MateSolver& solver);

}  // namespace Chess
