#pragma once
#include <optional>
#include <string>
#include <vector>

#include "chess/move.h"

namespace Chess::Game {

// What the game screen shows of a puzzle just won: its motif tags in words, and its "Tries" (the
// tempting first moves that fail, each with the defence that refutes it, and the key's character),
// worked out off the frame thread; a try is shown only once its refutation is proven.
class WinReview {
 public:
  struct Try {
    Move move = Move::InvalidMove();
    Move refutation = Move::InvalidMove();
    // "1.Qxf7+? Kxf7!"
    std::string text;
  };
  struct Tries {
    // The position the tries are made in.
    std::string fen;
    // The key and its character: "1.Nf3! Quiet key · Threat 2.Qg7#".
    std::string key;
    std::vector<Try> tries;
  };

  virtual ~WinReview() = default;
  // The won puzzle's motif tags, as the player reads them ("Quiet key", "Mate by knight", …);
  // none when no puzzle was won.
  virtual std::vector<std::string> TagWords() const = 0;
  // Starts on the puzzle just won; false when none was.
  virtual bool AskTries() = 0;
  // From AskTries until the tries are taken or dropped.
  virtual bool TriesPending() const = 0;
  // The tries, once; nothing while they are being proven.
  virtual std::optional<Tries> TakeTries() = 0;
  // Drops tries still being proven.
  virtual void DropTries() = 0;
};

}  // namespace Chess::Game
