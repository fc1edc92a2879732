#pragma once
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess::Game {

// The motifs of a solved mate problem, decided from its line and its final position, as the tags
// the catalogue ships ("key-quiet", "mate-by-rook", "back-rank", ...), in a fixed order:
// - the key's kind: key-quiet (no check, capture, promotion or castling), key-check, key-capture,
//   key-sacrifice (a piece the defender can take for less than it is worth), key-promotion,
//   key-underpromotion, key-castling, key-en-passant;
// - the mating piece: mate-by-king ... mate-by-pawn (the piece that made the last move);
// - patterns of the final position: double-check, discovered-check, smothered, back-rank, corridor,
//   epaulette, anastasia, arabian, boden, pure-mate, model-mate.
// `line` is every move from `start` to the mate, solver's and defender's in turn.
std::vector<std::string> MotifTags(const std::string& start, const std::vector<Move>& line);

// Every tag MotifTags can give, in its order.
const std::vector<std::string>& AllMotifTags();

}  // namespace Chess::Game
