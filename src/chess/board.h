#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chess/move.h"
#include "chess/piece.h"
#include "chess/piece_list.h"

namespace Chess {

// The one mutable chess position. Loaded from FEN, then changed only by MakeMove and reversed only
// by UnmakeMove, both incremental (hash included) and allocation-free once the history stacks have
// grown to the game's length.
class Board {
 public:
  static constexpr int WhiteIndex = 0;
  static constexpr int BlackIndex = 1;

  static constexpr uint32_t whiteCastleKingsideMask = 0b1111111111111110;
  static constexpr uint32_t whiteCastleQueensideMask = 0b1111111111111101;
  static constexpr uint32_t blackCastleKingsideMask = 0b1111111111111011;
  static constexpr uint32_t blackCastleQueensideMask = 0b1111111111110111;
  static constexpr uint32_t whiteCastleMask = whiteCastleKingsideMask & whiteCastleQueensideMask;
  static constexpr uint32_t blackCastleMask = blackCastleKingsideMask & blackCastleQueensideMask;

  // Copies are plain member-wise copies: no field holds a pointer into the board itself.
  Board();

  void Initialize();
  // Throws FenError (and leaves this board untouched) when the text cannot be loaded, or names a
  // position FindPositionProblem refuses.
  void LoadPosition(const std::string& fen);
  void LoadStartPosition();

  // The king (tracked by KingSquare alone), the empty code and the unused type 4 get an empty list.
  PieceList& GetPieceList(int pieceType, int colourIndex) { return (this->*piecesOfType[pieceType])[colourIndex]; }
  const PieceList& GetPieceList(int pieceType, int colourIndex) const {
    return (this->*piecesOfType[pieceType])[colourIndex];
  }

  // inSearch: the caller will take the move back (search, notation check test); it skips the
  // fifty-move and repetition bookkeeping that only played moves need.
  void MakeMove(Move move, bool inSearch = false);
  // Throws std::logic_error when no move has been made since loading.
  void UnmakeMove(Move move, bool inSearch = false);

  int CastlingRights() const { return static_cast<int>(currentGameState & 0b1111); }
  int EnPassantFile() const { return static_cast<int>((currentGameState >> 4) & 0b1111); }

  std::array<int, 64> Square{};
  bool WhiteToMove = true;
  int ColourToMove = Piece::White;
  int OpponentColour = Piece::Black;
  int ColourToMoveIndex = WhiteIndex;

  // Bits 0-3 castling rights, 4-7 en-passant file + 1, 8-13 captured piece type,
  // 14-31 the fifty-move counter before the move that led here.
  std::vector<uint32_t> gameStateHistory;
  uint32_t currentGameState = 0;

  int plyCount = 0;
  int fiftyMoveCounter = 0;

  uint64_t ZobristKey = 0;
  // Hashes of the positions reached by reversible moves since the last irreversible one.
  std::vector<uint64_t> RepetitionPositionHistory;

  std::array<int, 2> KingSquare{};
  // Per colour index, the squares its pieces (king included) stand on: the move generator finds
  // the blocker of a ray from these in one step instead of walking the squares.
  std::array<uint64_t, 2> colourBitboards{};

  std::array<PieceList, 2> rooks;
  std::array<PieceList, 2> bishops;
  std::array<PieceList, 2> queens;
  std::array<PieceList, 2> knights;
  std::array<PieceList, 2> pawns;

 private:
  using PieceLists = std::array<PieceList, 2>;
  // Indexed by piece type: offsets into the board rather than pointers, so a copy needs no fixing.
  static const std::array<PieceLists Board::*, 8> piecesOfType;

  PieceLists noPieces{PieceList(0), PieceList(0)};
};

inline const std::array<Board::PieceLists Board::*, 8> Board::piecesOfType = {
    &Board::noPieces, &Board::noPieces, &Board::pawns,   &Board::knights,
    &Board::noPieces, &Board::bishops,  &Board::rooks,   &Board::queens,
};

}  // namespace Chess
