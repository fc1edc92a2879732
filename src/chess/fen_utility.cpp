/*
 * Translates between FEN text and positions. PositionFromFen splits the text at spaces and reads
 * the fields in order into a LoadedPositionInfo, throwing FenError for a bad placement or a
 * missing side to move but falling back to defaults for later fields that are absent. In the other
 * direction CurrentFen writes six fields from a Board, and PlacementFen writes the placement alone
 * from an array of letters. Both writers and the reader number squares as rank * 8 + file and
 * start from the eighth rank.
 */
#include "chess/fen_utility.h"

#include <cctype>
#include <vector>

#include "chess/board.h"
#include "chess/board_representation.h"
#include "chess/piece.h"
#include "chess/text.h"

namespace Chess {
namespace {

// The cast keeps bytes above 127 from reaching isprint as negative values, which it does not
// accept; unprintable bytes are shown by number.
std::string Printable(char c) {
  if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
  return "byte " + std::to_string(static_cast<unsigned char>(c));
}

[[noreturn]] void FailPlacement(const std::string& what, char c, size_t position) {
  throw FenError("FEN field 1 (piece placement): " + what + " at " + Printable(c) + " (character " +
                 std::to_string(position + 1) + ")");
}

// More pieces of a kind than the board's piece lists can hold cannot be loaded.
int PieceListCapacity(int pieceType) {
  // These limits repeat the list sizes in Board::Initialize; raising one here alone would let a
  // text overfill a list.
  switch (pieceType) {
    case Piece::Pawn: return 8;
    case Piece::Queen: return 9;
    case Piece::King: return 1 << 30;  // several kings are accepted as they are
    default: return 10;
  }
}

const char* PieceName(int pieceType) {
  switch (pieceType) {
    case Piece::Pawn: return "pawns";
    case Piece::Knight: return "knights";
    case Piece::Bishop: return "bishops";
    case Piece::Rook: return "rooks";
    case Piece::Queen: return "queens";
    default: return "kings";
  }
}

// Walks the text with a cursor that starts on a8 (index 56): letters fill a square and step right,
// digits skip squares, a slash drops to the start of the next lower rank. Squares the text never
// fills keep their initial 0.
void ReadPlacement(std::string_view placement, FenUtility::LoadedPositionInfo& info) {
  int pieceCounts[2][8] = {};
  int file = 0;
  int rank = 7;
  for (size_t i = 0; i < placement.size(); i++) {
    const char symbol = placement[i];
    if (symbol == '/') {
      file = 0;
      rank--;
      continue;
    }
    // Plain ASCII tests, not <cctype> calls: every catalogue FEN passes through here at load.
    if (symbol >= '0' && symbol <= '9') {
      file += symbol - '0';
      continue;
    }
    const bool isWhite = symbol >= 'A' && symbol <= 'Z';
    const int pieceType = FenUtility::PieceTypeFromSymbol(isWhite ? static_cast<char>(symbol - 'A' + 'a') : symbol);
    if (pieceType == Piece::None) FailPlacement("not a piece letter", symbol, i);
    const int index = rank * 8 + file;
    // Guards the write below; a piece right after an eighth slash, for instance, has rank -1 and
    // index -8.
    if (index < 0 || index > 63) FailPlacement("the placement runs off the board", symbol, i);
    const int colourIndex = isWhite ? 0 : 1;
    // Counts before comparing, so the ninth white pawn is the one reported.
    if (++pieceCounts[colourIndex][pieceType] > PieceListCapacity(pieceType))
      FailPlacement(std::string("more ") + (isWhite ? "white " : "black ") + PieceName(pieceType) + " than " +
                        std::to_string(PieceListCapacity(pieceType)),
                    symbol, i);
    info.squares[index] = pieceType | (isWhite ? Piece::White : Piece::Black);
    file++;
  }
}

}  // namespace

int FenUtility::PieceTypeFromSymbol(char lowerCaseSymbol) {
  switch (lowerCaseSymbol) {
    case 'k': return Piece::King;
    case 'p': return Piece::Pawn;
    case 'n': return Piece::Knight;
    case 'b': return Piece::Bishop;
    case 'r': return Piece::Rook;
    case 'q': return Piece::Queen;
    default: return Piece::None;
  }
}

FenUtility::LoadedPositionInfo FenUtility::PositionFromFen(std::string_view fen) {
  LoadedPositionInfo info;
  const std::vector<std::string_view> fields = Text::Split(fen, ' ');
  ReadPlacement(fields[0], info);

  if (fields.size() < 2) throw FenError("FEN field 2 (side to move) is missing: the text has only one field");
  // Anything other than "w" is read as Black to move.
  info.whiteToMove = fields[1] == "w";

  // A dash contains none of the four letters and so grants no rights, unlike an absent field.
  const std::string_view castling = fields.size() >= 3 ? fields[2] : std::string_view("KQkq");
  info.whiteCastleKingside = castling.find('K') != std::string_view::npos;
  info.whiteCastleQueenside = castling.find('Q') != std::string_view::npos;
  info.blackCastleKingside = castling.find('k') != std::string_view::npos;
  info.blackCastleQueenside = castling.find('q') != std::string_view::npos;

  if (fields.size() >= 4) {
    if (fields[3].empty()) throw FenError("FEN field 4 (en passant) is empty: expected a square or '-'");
    // Only the first character counts: "e3" gives index 4 and epFile 5, while "-" is not found and
    // leaves 0.
    const size_t file = BoardRepresentation::fileNames.find(fields[3][0]);
    if (file != std::string_view::npos) info.epFile = static_cast<int>(file) + 1;
  }

  if (fields.size() >= 5) {
    const std::string_view plies = fields[4];
    info.plyCount = Text::ParseNumber<int>(plies).value_or(0);
  }
  return info;
}

char FenUtility::SymbolFromPiece(int piece) {
  char letter = ' ';
  switch (Piece::PieceType(piece)) {
    case Piece::Rook: letter = 'R'; break;
    case Piece::Knight: letter = 'N'; break;
    case Piece::Bishop: letter = 'B'; break;
    case Piece::Queen: letter = 'Q'; break;
    case Piece::King: letter = 'K'; break;
    case Piece::Pawn: letter = 'P'; break;
  }
  return Piece::IsColour(piece, Piece::White) ? letter : static_cast<char>(std::tolower(letter));
}

std::string FenUtility::PlacementFen(const std::array<char, 64>& symbols) {
  std::string fen;
  for (int rank = 7; rank >= 0; rank--) {
    int empty = 0;
    for (int file = 0; file < 8; file++) {
      const char piece = symbols[rank * 8 + file];
      if (piece == '\0' || piece == ' ') {
        empty++;
        continue;
      }
      if (empty > 0) fen += static_cast<char>('0' + empty);
      empty = 0;
      fen += piece;
    }
    // A run that reaches the h-file has no piece after it to write it out; a rank with just a
    // white pawn on e4 ends up as 4P3.
    if (empty > 0) fen += static_cast<char>('0' + empty);
    if (rank > 0) fen += '/';
  }
  return fen;
}

std::string FenUtility::CurrentFen(const Board& board) {
  std::string fen;
  for (int rank = 7; rank >= 0; rank--) {
    int numEmptyFiles = 0;
    for (int file = 0; file < 8; file++) {
      const int piece = board.Square[rank * 8 + file];
      if (piece == Piece::None) {
        numEmptyFiles++;
        continue;
      }
      if (numEmptyFiles != 0) {
        fen += std::to_string(numEmptyFiles);
        numEmptyFiles = 0;
      }
      fen += SymbolFromPiece(piece);
    }
    if (numEmptyFiles != 0) fen += std::to_string(numEmptyFiles);
    if (rank != 0) fen += '/';
  }

  fen += board.WhiteToMove ? " w " : " b ";

  const int castling = board.CastlingRights();
  if (castling & 1) fen += 'K';
  if (castling & 2) fen += 'Q';
  if (castling & 4) fen += 'k';
  if (castling & 8) fen += 'q';
  if (castling == 0) fen += '-';

  fen += ' ';
  const int epFile = board.EnPassantFile();
  if (epFile != 0) {
    fen += BoardRepresentation::fileNames[epFile - 1];
    // White to move means Black just made the double push, so the passed square lies on rank 6;
    // otherwise it is on rank 3.
    fen += board.WhiteToMove ? '6' : '3';
  } else {
    fen += '-';
  }

  fen += ' ' + std::to_string(board.fiftyMoveCounter);
  // Two plies make one full move: counts 0 and 1 give 1, counts 2 and 3 give 2.
  fen += ' ' + std::to_string(board.plyCount / 2 + 1);
  return fen;
}

}  // namespace Chess
