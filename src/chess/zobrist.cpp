/*
 * Fills the shared hash tables from one list of random numbers and computes a position's key from
 * scratch by XORing in one number for each feature of the board. The tables are static, so a full
 * computation first makes sure that they are filled.
 */
#include "chess/zobrist.h"

#include <mutex>
#include <vector>

#include "chess/board.h"
#include "chess/random_numbers.h"

namespace Chess {
namespace {

// The order of reading fixes which number each feature gets, so changing it changes the keys. The
// tables take 64 * 8 * 2 + 16 + 9 + 1 = 1050 numbers, and the list must hold at least that many.
void FillTables(const std::vector<uint64_t>& numbers) {
  size_t next = 0;
  for (int square = 0; square < 64; square++) {
    for (int pieceType = 0; pieceType < 8; pieceType++) {
      Zobrist::piecesArray[pieceType][Board::WhiteIndex][square] = numbers[next++];
      Zobrist::piecesArray[pieceType][Board::BlackIndex][square] = numbers[next++];
    }
  }
  for (uint64_t& number : Zobrist::castlingRights) number = numbers[next++];
  for (uint64_t& number : Zobrist::enPassantFile) number = numbers[next++];
  Zobrist::sideToMove = numbers[next++];
}

}  // namespace

void Zobrist::EnsureInitialised() {
  static std::once_flag once;
  std::call_once(once, [] { FillTables(RandomNumbers::ReadRandomNumbers()); });
}

uint64_t Zobrist::CalculateZobristKey(const Board& board) {
  EnsureInitialised();
  uint64_t key = 0;
  for (int square = 0; square < 64; square++) {
    const int piece = board.Square[square];
    if (piece == Piece::None) continue;
    const int colourIndex = Piece::IsColour(piece, Piece::White) ? Board::WhiteIndex : Board::BlackIndex;
    key ^= piecesArray[Piece::PieceType(piece)][colourIndex][square];
  }
  key ^= enPassantFile[board.EnPassantFile()];
  if (board.ColourToMove == Piece::Black) key ^= sideToMove;
  key ^= castlingRights[board.CastlingRights()];
  return key;
}

}  // namespace Chess
