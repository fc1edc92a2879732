#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "chess/fen_utility.h"

namespace Chess {

// FEN reading is lenient and the board trusts it; the move generator and make/unmake do not. Text
// from outside (a UCI peer, a puzzle file) is checked here before moves are generated on it.
// Returns what makes the position unplayable, or nothing when moves may be generated and made:
// eight ranks of eight squares, "w" or "b" to move, one king per side, no pawn on the first or
// last rank, castling rights only with king and rook at home, no more pieces than promotions of
// the missing pawns allow, kings apart, and the side not to move not in check.
std::optional<std::string> FindPositionProblem(std::string_view fen);

// Whether the en-passant file (if any) stands behind a pawn that can just have made its double
// step. GUIs send files no pawn can use (after any double step, say); the board ignores those, as
// other engines do, rather than refusing the position.
bool EnPassantFileUsable(const FenUtility::LoadedPositionInfo& info);

}  // namespace Chess
