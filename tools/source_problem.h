#pragma once
#include <string>

namespace Tools {

// A position read from a source collection, before any verification: what it claims (a mate in
// mateIn moves for the side to move) and where it comes from.
struct SourceProblem {
  std::string fen;
  int mateIn = 0;
  std::string collection;  // the file it was read from
  std::string authors;     // composers, or the players of a real game
  std::string year;        // empty when unknown
  std::string origin;      // the publication or event, when known
  bool castlingGuessed = false;  // rights given because king and rook stand at home
  bool fromGame = false;         // a position from a played game, not a composition
  bool mirrored = false;         // colours swapped and ranks flipped from the source's position
};

// A problem the reader skipped, with the reason counted in the import summary.
struct SkippedProblem {
  std::string collection;
  std::string reason;
};

}  // namespace Tools
