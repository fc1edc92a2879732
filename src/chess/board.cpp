/*
 * Keeps one chess position in several forms at once: a piece per square, piece lists, a bitboard
 * per colour, the king squares, a packed state word and a hash. LoadPosition parses a checked text
 * and fills them from scratch; MakeMove then updates them in small steps, and UnmakeMove applies
 * the mirrored steps. What the move itself cannot tell, such as the captured type or earlier
 * castling rights, is kept in gameStateHistory, so moves must be taken back in the reverse order
 * they were made, with the same inSearch value.
 */
#include "chess/board.h"

#include <stdexcept>

#include "chess/bitboard_utility.h"
#include "chess/board_representation.h"
#include "chess/fen_utility.h"
#include "chess/position_check.h"
#include "chess/zobrist.h"

namespace Chess {
namespace {

using BR = BoardRepresentation;

// Played games rarely pass a few hundred plies; reserving keeps MakeMove free of allocation.
constexpr size_t reservedHistory = 1024;

struct CastlingRookSquares {
  int from;
  int to;
};

// The king's target alone fixes the rook's trip. Kingside the rook starts one square beyond the
// king, so g1 (6) gives 7 to 5; queenside it starts two beyond, so c1 (2) gives 0 to 3. The same
// offsets serve the eighth rank.
CastlingRookSquares RookSquaresForCastling(int kingTarget) {
  const bool kingside = kingTarget == BR::g1 || kingTarget == BR::g8;
  return kingside ? CastlingRookSquares{kingTarget + 1, kingTarget - 1}
                  : CastlingRookSquares{kingTarget - 2, kingTarget + 1};
}

}  // namespace

Board::Board() { Initialize(); }

// Clears the position but leaves the side to move and currentGameState alone; LoadPosition sets
// those afterwards.
void Board::Initialize() {
  Square.fill(Piece::None);
  KingSquare = {0, 0};
  colourBitboards = {0, 0};
  gameStateHistory.clear();
  gameStateHistory.reserve(reservedHistory);
  ZobristKey = 0;
  RepetitionPositionHistory.clear();
  RepetitionPositionHistory.reserve(reservedHistory);
  plyCount = 0;
  fiftyMoveCounter = 0;
  // Capacities leave room for eight promotions: two original knights, rooks or bishops plus eight
  // make 10, one queen plus eight makes 9. PieceListCapacity in the FEN reader refuses larger
  // counts and has to change together with these.
  for (int colourIndex : {WhiteIndex, BlackIndex}) {
    knights[colourIndex] = PieceList(10);
    pawns[colourIndex] = PieceList(8);
    rooks[colourIndex] = PieceList(10);
    bishops[colourIndex] = PieceList(10);
    queens[colourIndex] = PieceList(9);
  }
}

void Board::LoadPosition(const std::string& fen) {
  // Check first, so a bad text leaves the current position intact. Every position enters here, and
  // make/unmake index the piece lists by what the check guarantees (a king per side, none capturable),
  // so a caller that forgot to check cannot make the board write out of bounds.
  if (const std::optional<std::string> problem = FindPositionProblem(fen)) throw FenError(*problem);
  FenUtility::LoadedPositionInfo info = FenUtility::PositionFromFen(fen);
  if (!EnPassantFileUsable(info)) info.epFile = 0;
  Zobrist::EnsureInitialised();
  // Parsing above can still throw, so the old position is wiped only once it has succeeded.
  Initialize();

  for (int squareIndex = 0; squareIndex < 64; squareIndex++) {
    const int piece = info.squares[squareIndex];
    Square[squareIndex] = piece;
    if (piece == Piece::None) continue;
    const int pieceType = Piece::PieceType(piece);
    const int colourIndex = Piece::IsColour(piece, Piece::White) ? WhiteIndex : BlackIndex;
    colourBitboards[colourIndex] |= Bit(squareIndex);
    if (pieceType == Piece::King)
      KingSquare[colourIndex] = squareIndex;
    else
      GetPieceList(pieceType, colourIndex).AddPieceAtSquare(squareIndex);
  }

  WhiteToMove = info.whiteToMove;
  ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
  OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
  ColourToMoveIndex = WhiteToMove ? WhiteIndex : BlackIndex;

  const uint32_t castlingRights = (info.whiteCastleKingside ? 1u : 0u) | (info.whiteCastleQueenside ? 2u : 0u) |
                                  (info.blackCastleKingside ? 4u : 0u) | (info.blackCastleQueenside ? 8u : 0u);
  // The file is stored plus one, leaving 0 for none: full rights with an e-file capture give 15 |
  // 5 << 4 = 95. This first entry stays at the bottom of the history and is what UnmakeMove falls
  // back to when the first move is undone.
  currentGameState = castlingRights | static_cast<uint32_t>(info.epFile) << 4;
  gameStateHistory.push_back(currentGameState);
  plyCount = info.plyCount;

  // Calculated from the finished board, so it has to come last; MakeMove and UnmakeMove only
  // adjust this key and never recompute it.
  ZobristKey = Zobrist::CalculateZobristKey(*this);
}

void Board::LoadStartPosition() { LoadPosition(std::string(FenUtility::startFen)); }

void Board::MakeMove(Move move, bool inSearch) {
  // Kings have no piece list to be taken from; an unchecked position can still offer the capture.
  if (Piece::PieceType(Square[move.TargetSquare()]) == Piece::King)
    throw std::out_of_range("MakeMove: " + move.Name() + " would capture a king");
  const uint32_t oldEnPassantFile = (currentGameState >> 4) & 0b1111;
  const uint32_t originalCastleState = currentGameState & 0b1111;
  uint32_t newCastleState = originalCastleState;
  currentGameState = 0;

  const int us = ColourToMoveIndex;
  const int them = 1 - ColourToMoveIndex;
  const int moveFrom = move.StartSquare();
  const int moveTo = move.TargetSquare();
  const int moveFlag = move.MoveFlag();
  const bool isPromotion = move.IsPromotion();
  const bool isEnPassant = moveFlag == Move::Flag::EnPassantCapture;

  // Read before the board changes; for en passant the target square is empty, so this is None and
  // the pawn is recorded further down.
  const int capturedPieceType = Piece::PieceType(Square[moveTo]);
  const int movePiece = Square[moveFrom];
  const int movePieceType = Piece::PieceType(movePiece);

  currentGameState |= static_cast<uint32_t>(capturedPieceType) << 8;
  if (capturedPieceType != Piece::None && !isEnPassant) {
    ZobristKey ^= Zobrist::piecesArray[capturedPieceType][them][moveTo];
    GetPieceList(capturedPieceType, them).RemovePieceAtSquare(moveTo);
    colourBitboards[them] ^= Bit(moveTo);
  }
  colourBitboards[us] ^= Bit(moveFrom) | Bit(moveTo);

  if (movePieceType == Piece::King) {
    KingSquare[us] = moveTo;
    newCastleState &= WhiteToMove ? whiteCastleMask : blackCastleMask;
  } else {
    GetPieceList(movePieceType, us).MovePiece(moveFrom, moveTo);
  }

  int pieceOnTargetSquare = movePiece;
  if (isPromotion) {
    const int promoteType = move.PromotionPieceType();
    pieceOnTargetSquare = promoteType | ColourToMove;
    GetPieceList(promoteType, us).AddPieceAtSquare(moveTo);
    // The general step above already moved the pawn's list entry to moveTo, so that is where it is
    // removed.
    pawns[us].RemovePieceAtSquare(moveTo);
  } else if (isEnPassant) {
    // The captured pawn stands behind the target: White capturing onto d6 (43) removes the pawn on
    // d5 (35).
    const int epPawnSquare = moveTo + (ColourToMove == Piece::White ? -8 : 8);
    currentGameState |= static_cast<uint32_t>(Piece::Pawn) << 8;
    Square[epPawnSquare] = Piece::None;
    pawns[them].RemovePieceAtSquare(epPawnSquare);
    colourBitboards[them] ^= Bit(epPawnSquare);
    ZobristKey ^= Zobrist::piecesArray[Piece::Pawn][them][epPawnSquare];
  } else if (moveFlag == Move::Flag::Castling) {
    const CastlingRookSquares rook = RookSquaresForCastling(moveTo);
    Square[rook.from] = Piece::None;
    Square[rook.to] = Piece::Rook | ColourToMove;
    rooks[us].MovePiece(rook.from, rook.to);
    colourBitboards[us] ^= Bit(rook.from) | Bit(rook.to);
    ZobristKey ^= Zobrist::piecesArray[Piece::Rook][us][rook.from];
    ZobristKey ^= Zobrist::piecesArray[Piece::Rook][us][rook.to];
  }

  Square[moveTo] = pieceOnTargetSquare;
  Square[moveFrom] = Piece::None;

  if (moveFlag == Move::Flag::PawnTwoForward) {
    const uint32_t file = static_cast<uint32_t>(BR::FileIndex(moveFrom)) + 1;
    currentGameState |= file << 4;
    ZobristKey ^= Zobrist::enPassantFile[file];
  }

  // A rook leaving its corner, or anything captured there, ends that right.
  if (originalCastleState != 0) {
    // Two separate tests, since one move can touch both sides' corners: a rook going from h1 to h8
    // turns 0b1111 into 0b1010.
    if (moveTo == BR::h1 || moveFrom == BR::h1)
      newCastleState &= whiteCastleKingsideMask;
    else if (moveTo == BR::a1 || moveFrom == BR::a1)
      newCastleState &= whiteCastleQueensideMask;
    if (moveTo == BR::h8 || moveFrom == BR::h8)
      newCastleState &= blackCastleKingsideMask;
    else if (moveTo == BR::a8 || moveFrom == BR::a8)
      newCastleState &= blackCastleQueensideMask;
  }

  ZobristKey ^= Zobrist::sideToMove;
  ZobristKey ^= Zobrist::piecesArray[movePieceType][us][moveFrom];
  // Square[moveTo] already holds the final piece, so a promotion hashes out a pawn on the start
  // square and hashes in the new piece on the target.
  ZobristKey ^= Zobrist::piecesArray[Piece::PieceType(Square[moveTo])][us][moveTo];
  if (oldEnPassantFile != 0) ZobristKey ^= Zobrist::enPassantFile[oldEnPassantFile];
  if (newCastleState != originalCastleState) {
    ZobristKey ^= Zobrist::castlingRights[originalCastleState];
    ZobristKey ^= Zobrist::castlingRights[newCastleState];
  }

  currentGameState |= newCastleState;
  currentGameState |= static_cast<uint32_t>(fiftyMoveCounter) << 14;
  gameStateHistory.push_back(currentGameState);

  WhiteToMove = !WhiteToMove;
  ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
  OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
  ColourToMoveIndex = 1 - ColourToMoveIndex;
  plyCount++;
  fiftyMoveCounter++;

  // The counter above advances in search too; only played moves reset it or touch the repetition
  // list. An en passant capture is caught by the pawn test, as its capturedPieceType is None.
  if (!inSearch) {
    if (movePieceType == Piece::Pawn || capturedPieceType != Piece::None) {
      RepetitionPositionHistory.clear();
      fiftyMoveCounter = 0;
    } else {
      RepetitionPositionHistory.push_back(ZobristKey);
    }
  }
}

void Board::UnmakeMove(Move move, bool inSearch) {
  // The loaded state is the bottom entry, so a single entry means there is nothing to go back to.
  if (gameStateHistory.size() < 2) throw std::logic_error("UnmakeMove called with no move made");

  // Before the switch the side to move is the opponent of the side that made the move; after it,
  // OpponentColour is the captured piece's colour.
  const int them = ColourToMoveIndex;
  WhiteToMove = !WhiteToMove;
  ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
  OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
  ColourToMoveIndex = 1 - ColourToMoveIndex;
  const int us = ColourToMoveIndex;

  const uint32_t originalCastleState = currentGameState & 0b1111;
  const int capturedPieceType = static_cast<int>((currentGameState >> 8) & 0b111111);
  const int capturedPiece = capturedPieceType == Piece::None ? Piece::None : capturedPieceType | OpponentColour;

  const int movedFrom = move.StartSquare();
  const int movedTo = move.TargetSquare();
  const int moveFlag = move.MoveFlag();
  const bool isPromotion = move.IsPromotion();
  const bool isEnPassant = moveFlag == Move::Flag::EnPassantCapture;

  // Has to be read before the target square is overwritten; after a promotion it is the promoted
  // type, while the piece going back is a pawn.
  const int toSquarePieceType = Piece::PieceType(Square[movedTo]);
  const int movedPieceType = isPromotion ? Piece::Pawn : toSquarePieceType;

  ZobristKey ^= Zobrist::sideToMove;
  ZobristKey ^= Zobrist::piecesArray[movedPieceType][us][movedFrom];
  ZobristKey ^= Zobrist::piecesArray[toSquarePieceType][us][movedTo];
  const uint32_t oldEnPassantFile = (currentGameState >> 4) & 0b1111;
  if (oldEnPassantFile != 0) ZobristKey ^= Zobrist::enPassantFile[oldEnPassantFile];

  if (capturedPieceType != Piece::None && !isEnPassant) {
    ZobristKey ^= Zobrist::piecesArray[capturedPieceType][them][movedTo];
    GetPieceList(capturedPieceType, them).AddPieceAtSquare(movedTo);
    colourBitboards[them] ^= Bit(movedTo);
  }
  colourBitboards[us] ^= Bit(movedFrom) | Bit(movedTo);

  if (movedPieceType == Piece::King)
    KingSquare[us] = movedFrom;
  else if (!isPromotion)
    GetPieceList(movedPieceType, us).MovePiece(movedTo, movedFrom);

  Square[movedFrom] = movedPieceType | ColourToMove;
  // For en passant this puts the pawn on the target square for a moment; the branch below moves it
  // to where it was captured.
  Square[movedTo] = capturedPiece;

  if (isPromotion) {
    pawns[us].AddPieceAtSquare(movedFrom);
    GetPieceList(toSquarePieceType, us).RemovePieceAtSquare(movedTo);
  } else if (isEnPassant) {
    const int epSquare = movedTo + (ColourToMove == Piece::White ? -8 : 8);
    Square[movedTo] = Piece::None;
    Square[epSquare] = capturedPiece;
    pawns[them].AddPieceAtSquare(epSquare);
    colourBitboards[them] ^= Bit(epSquare);
    ZobristKey ^= Zobrist::piecesArray[Piece::Pawn][them][epSquare];
  } else if (moveFlag == Move::Flag::Castling) {
    const CastlingRookSquares rook = RookSquaresForCastling(movedTo);
    Square[rook.to] = Piece::None;
    Square[rook.from] = Piece::Rook | ColourToMove;
    rooks[us].MovePiece(rook.to, rook.from);
    colourBitboards[us] ^= Bit(rook.from) | Bit(rook.to);
    ZobristKey ^= Zobrist::piecesArray[Piece::Rook][us][rook.from];
    ZobristKey ^= Zobrist::piecesArray[Piece::Rook][us][rook.to];
  }

  // The popped word describes the move being undone and carries the counter from before it, a
  // count of 7 being stored as 7 << 14. The entry now on top is the state to return to.
  const uint32_t poppedState = gameStateHistory.back();
  gameStateHistory.pop_back();
  currentGameState = gameStateHistory.back();
  fiftyMoveCounter = static_cast<int>(poppedState >> 14);

  const uint32_t newEnPassantFile = (currentGameState >> 4) & 0b1111;
  if (newEnPassantFile != 0) ZobristKey ^= Zobrist::enPassantFile[newEnPassantFile];
  const uint32_t newCastleState = currentGameState & 0b1111;
  if (newCastleState != originalCastleState) {
    ZobristKey ^= Zobrist::castlingRights[newCastleState];
    ZobristKey ^= Zobrist::castlingRights[originalCastleState];
  }

  plyCount--;
  // A played capture or pawn move empties the list, so there may be no hash to remove.
  if (!inSearch && !RepetitionPositionHistory.empty()) RepetitionPositionHistory.pop_back();
}

}  // namespace Chess
