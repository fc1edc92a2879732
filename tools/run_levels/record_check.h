#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "puzzle/catalogue/challenge_levels.h"
#include "puzzle/game/game_manager.h"

namespace Tools {

// One shipped puzzle: a catalogue level (group = 0-based mate count, index = level index) or a
// daily challenge (index = challenge index).
struct PuzzleEntry {
  bool challenge = false;
  int mateCount = 0;
  int group = 0;
  int index = 0;
  std::string record;

  // "level 2/17" or "challenge 40".
  std::string Name() const;
};

// What one play of a puzzle showed. An empty kind is a pass; otherwise the kind names the failure
// ("did not mate", "judged incorrect", ...) and the detail says at which move and on what board.
struct CheckOutcome {
  std::string kind;
  std::string detail;
  // The defender answered with another move than its stored reply.
  bool defenderDeviated = false;
  // The solver got the first move; a record that never gets that far fails only once.
  bool opened = true;
  bool Passed() const { return kind.empty(); }
};

struct RecordCheckContext {
  const Chess::Game::GameManagerSettings& settings;
  const ChallengeLevels& challenges;
  // How long one turn (a reply, a verdict) may take before the run calls the game stuck.
  std::chrono::milliseconds turnLimit{20000};
};

// The detail of a passed wrong-move check on a record where every legal first move is right.
inline constexpr const char* noWrongMove = "no wrong move";

// Enters every stored solver move through the human player's input and expects a win.
CheckOutcome PlaySolution(const RecordCheckContext& context, const PuzzleEntry& entry);

// Plays one wrong first move (picked by the seed among the legal moves the game must refuse: other
// squares than the stored first move, or in a mate in 1 a move that does not mate) and expects the
// attempt to fail.
CheckOutcome PlayWrongFirstMove(const RecordCheckContext& context, const PuzzleEntry& entry, uint64_t seed);

}  // namespace Tools
