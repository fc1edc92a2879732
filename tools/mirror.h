#pragma once
#include <string>

namespace Tools {

// The same position with the colours swapped and the ranks flipped: White's pieces become Black's
// on the mirrored squares (e2 becomes e7), the other side moves, and castling rights and the
// en-passant square follow. A mate for White is the same mate for Black, move for move.
std::string MirroredFen(const std::string& fen);

}  // namespace Tools
