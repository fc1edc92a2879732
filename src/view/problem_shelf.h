#pragma once
#include <string>
#include <vector>

#include "chess/move.h"

namespace Chess::Game {

// "My problems": the sound problems the player set up and kept, a group of levels beside the
// catalogue's. The editor keeps, shows, deletes and exports them; a problem is known by its FEN.
class ProblemShelf {
 public:
  virtual ~ProblemShelf() = default;
  virtual int Count() const = 0;
  virtual std::string FenOf(int index) const = 0;
  // The problem of that FEN's index, or -1 when it is not kept.
  virtual int IndexOf(const std::string& fen) const = 0;
  // Keeps a sound problem with its proven line (the key, then each longest defence and the answer
  // that keeps the mate): false when it is kept already, or the save failed (nothing is kept then).
  virtual bool Keep(const std::string& fen, const std::vector<Move>& line) = 0;
  virtual void Delete(int index) = 0;
  // Puts the problem on the clipboard as its FEN, then its PGN (the proven line from that FEN).
  virtual void Export(int index) = 0;
};

}  // namespace Chess::Game
