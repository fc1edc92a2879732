#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Chess {

class Board;

// A FEN text that cannot be turned into a position. The message names the field and character.
class FenError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct FenUtility {
  static constexpr std::string_view startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

  struct LoadedPositionInfo {
    std::array<int, 64> squares{};
    bool whiteCastleKingside = false;
    bool whiteCastleQueenside = false;
    bool blackCastleKingside = false;
    bool blackCastleQueenside = false;
    int epFile = 0;
    bool whiteToMove = false;
    int plyCount = 0;
  };

  // Lenient reading: missing castling means all rights, the en-passant rank is not read, the fifth
  // field is taken as the ply count. Text that names no position raises FenError.
  static LoadedPositionInfo PositionFromFen(std::string_view fen);
  static std::string CurrentFen(const Board& board);
  // The placement field of FEN letters by square (a1 = 0); '\0' or ' ' is an empty square.
  static std::string PlacementFen(const std::array<char, 64>& symbols);

  // Piece type of a lower-case letter (k p n b r q), or 0 for any other character.
  static int PieceTypeFromSymbol(char lowerCaseSymbol);
  // The piece's FEN letter: upper case for White ("K", "p"), ' ' for an empty square.
  static char SymbolFromPiece(int piece);
};

}  // namespace Chess
