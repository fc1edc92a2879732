#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "chess/move.h"
#include "puzzle/tries/try_proof.h"

namespace Chess::Game {

// A won level, as its tries are worked out from it.
struct TriesQuestion {
  std::string fen;
  int mateIn = 1;
  Move key = Move::InvalidMove();
  // The first moves the player made here, most often first.
  std::vector<Move> mostChosen;
  // The key's kind as the player reads it ("Quiet key", "Sacrifice").
  std::vector<std::string> keyKinds;
};

struct WrittenTry {
  ProvenTry proven;
  std::string text;
};

struct LevelTriesAnswer {
  // "1.Nf3! Quiet key · Threat 2.Qg7#"
  std::string key;
  std::vector<WrittenTry> tries;
};

// Proves the level's tries (ProveTries) and the key's threat, each within the limits, and writes
// them out. Nothing that did not settle in time is told.
LevelTriesAnswer WorkOutTries(const TriesQuestion& question, const TryLimits& limits, const std::atomic<bool>* stop);

}  // namespace Chess::Game
