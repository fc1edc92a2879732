#include "chess/move_generator.h"

#include "chess/bitboard_utility.h"
#include "chess/board_representation.h"
#include "chess/precomputed_move_data.h"
#include "chess/ray_attacks.h"
#include "chess/slider_attacks.h"
#include "chess/square_attacks.h"

namespace Chess {
namespace {

using Tables = PrecomputedMoveData;
using BR = BoardRepresentation;

// Where generated moves go: into a list in the generator's order, or only counted (perft's last
// ply needs the number alone, which a whole set of targets gives in one popcount).
class ListSink {
 public:
  explicit ListSink(MoveList& list) : list(list) {}
  void Add(Move move) { list.Add(move); }
  // Nearest square first, as a piece walking the ray would meet them.
  void AddRay(int startSquare, int directionIndex, uint64_t targets) {
    while (targets != 0) list.Add(Move(startSquare, RayAttacks::PopNearest(directionIndex, targets)));
  }
  // A slider's targets, split by direction in the generator's direction order.
  void AddRays(int startSquare, int startDirIndex, int endDirIndex, uint64_t targets) {
    for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++)
      AddRay(startSquare, directionIndex, targets & Tables::rayBitboards[startSquare][directionIndex]);
  }
  // The jump table, not the bit order, fixes the order of the moves.
  void AddKnightJumps(int startSquare, uint64_t targets) {
    for (int targetSquare : Tables::knightMoves[startSquare])
      if (BitBoardUtility::ContainsSquare(targets, targetSquare)) list.Add(Move(startSquare, targetSquare));
  }

 private:
  MoveList& list;
};

class CountSink {
 public:
  void Add(Move) { count++; }
  void AddRay(int, int, uint64_t targets) { count += BitBoardUtility::Count(targets); }
  void AddRays(int, int, int, uint64_t targets) { count += BitBoardUtility::Count(targets); }
  void AddKnightJumps(int, uint64_t targets) { count += BitBoardUtility::Count(targets); }
  int count = 0;
};

uint64_t SquaresOf(const PieceList& pieces) {
  uint64_t squares = 0;
  for (int i = 0; i < pieces.Count(); i++) squares |= Bit(pieces[i]);
  return squares;
}

}  // namespace

MoveList MoveGenerator::GenerateMoves(const Board& board, bool includeQuietMoves) {
  MoveList list;
  GenerateMoves(board, list, includeQuietMoves);
  return list;
}

void MoveGenerator::GenerateMoves(const Board& target, MoveList& list, bool includeQuietMoves) {
  list.Clear();
  ListSink sink(list);
  Generate(target, includeQuietMoves, sink);
}

int MoveGenerator::CountMoves(const Board& target) {
  CountSink sink;
  Generate(target, true, sink);
  return sink.count;
}

template <typename Sink>
void MoveGenerator::Generate(const Board& target, bool includeQuietMoves, Sink& sink) {
  board = &target;
  genQuiets = includeQuietMoves;
  Init();
  CalculateAttackData();
  GenerateKingMoves(sink);
  // In double check only the king can move.
  if (inDoubleCheck) return;
  pieceMoveTargets = ~friendlyPieces;
  if (inCheck) pieceMoveTargets &= checkRayBitmask;
  if (!genQuiets) pieceMoveTargets &= enemyPieces;
  GenerateSlidingMoves(sink);
  GenerateKnightMoves(sink);
  GeneratePawnMoves(sink);
}

void MoveGenerator::Init() {
  inCheck = false;
  inDoubleCheck = false;
  pinsExistInPosition = false;
  checkRayBitmask = 0;
  pinRayBitmask = 0;

  isWhiteToMove = board->ColourToMove == Piece::White;
  friendlyColour = board->ColourToMove;
  opponentColour = board->OpponentColour;
  friendlyKingSquare = board->KingSquare[board->ColourToMoveIndex];
  friendlyColourIndex = board->WhiteToMove ? Board::WhiteIndex : Board::BlackIndex;
  opponentColourIndex = 1 - friendlyColourIndex;
  friendlyPieces = board->colourBitboards[friendlyColourIndex];
  enemyPieces = board->colourBitboards[opponentColourIndex];
  allPieces = friendlyPieces | enemyPieces;
}

bool MoveGenerator::IsMovingAlongRay(int rayDir, int startSquare, int targetSquare) {
  const int moveDir = Tables::directionLookup[targetSquare - startSquare + 63];
  return rayDir == moveDir || -rayDir == moveDir;
}

bool MoveGenerator::HasKingsideCastleRight() const {
  const uint32_t mask = isWhiteToMove ? 1 : 4;
  return (board->currentGameState & mask) != 0;
}

bool MoveGenerator::HasQueensideCastleRight() const {
  const uint32_t mask = isWhiteToMove ? 2 : 8;
  return (board->currentGameState & mask) != 0;
}

template <typename Sink>
void MoveGenerator::GenerateKingMoves(Sink& sink) {
  const std::array<int, 64>& square = board->Square;
  for (int targetSquare : Tables::kingMoves[friendlyKingSquare]) {
    const int pieceOnTargetSquare = square[targetSquare];
    if (Piece::IsColour(pieceOnTargetSquare, friendlyColour)) continue;

    const bool isCapture = Piece::IsColour(pieceOnTargetSquare, opponentColour);
    // A quiet step along the checking ray stays in check (the ray continues behind the king).
    if (!isCapture && (!genQuiets || SquareIsInCheckRay(targetSquare))) continue;
    if (SquareIsAttacked(targetSquare)) continue;

    sink.Add(Move(friendlyKingSquare, targetSquare));

    // Castling follows the king's legal step to f1/d1: the square passed over is known safe.
    // A loaded text may grant a right without king and rook at home; castling then would move a
    // king from elsewhere or conjure a rook, so both are looked for.
    if (inCheck || isCapture || friendlyKingSquare != (isWhiteToMove ? BR::e1 : BR::e8)) continue;
    const int friendlyRook = Piece::Rook | friendlyColour;
    if ((targetSquare == BR::f1 || targetSquare == BR::f8) && HasKingsideCastleRight()) {
      const int castleKingsideSquare = targetSquare + 1;
      if (square[castleKingsideSquare] == Piece::None && square[castleKingsideSquare + 1] == friendlyRook &&
          !SquareIsAttacked(castleKingsideSquare))
        sink.Add(Move(friendlyKingSquare, castleKingsideSquare, Move::Flag::Castling));
    } else if ((targetSquare == BR::d1 || targetSquare == BR::d8) && HasQueensideCastleRight()) {
      const int castleQueensideSquare = targetSquare - 1;
      if (square[castleQueensideSquare] == Piece::None && square[castleQueensideSquare - 1] == Piece::None &&
          square[castleQueensideSquare - 2] == friendlyRook && !SquareIsAttacked(castleQueensideSquare))
        sink.Add(Move(friendlyKingSquare, castleQueensideSquare, Move::Flag::Castling));
    }
  }
}

template <typename Sink>
void MoveGenerator::GenerateSlidingMoves(Sink& sink) {
  const PieceList& rooks = board->rooks[friendlyColourIndex];
  for (int i = 0; i < rooks.Count(); i++)
    GenerateSlidingPieceMoves(sink, rooks[i], 0, 4, SliderAttacks::Rook(rooks[i], allPieces));
  const PieceList& bishops = board->bishops[friendlyColourIndex];
  for (int i = 0; i < bishops.Count(); i++)
    GenerateSlidingPieceMoves(sink, bishops[i], 4, 8, SliderAttacks::Bishop(bishops[i], allPieces));
  const PieceList& queens = board->queens[friendlyColourIndex];
  for (int i = 0; i < queens.Count(); i++)
    GenerateSlidingPieceMoves(sink, queens[i], 0, 8, SliderAttacks::Queen(queens[i], allPieces));
}

template <typename Sink>
void MoveGenerator::GenerateSlidingPieceMoves(Sink& sink, int startSquare, int startDirIndex, int endDirIndex,
                                              uint64_t attacks) {
  const bool isPinned = IsPinned(startSquare);
  // A pinned piece can never resolve a check.
  if (inCheck && isPinned) return;
  // A ray crosses the check ray at most once before it is blocked, so in check the one square
  // that ends the check is all that is left of it.
  const uint64_t targets = attacks & pieceMoveTargets;
  if (!isPinned) {
    sink.AddRays(startSquare, startDirIndex, endDirIndex, targets);
    return;
  }
  for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
    if (!IsMovingAlongRay(Tables::directionOffsets[directionIndex], friendlyKingSquare, startSquare)) continue;
    sink.AddRay(startSquare, directionIndex, targets & Tables::rayBitboards[startSquare][directionIndex]);
  }
}

template <typename Sink>
void MoveGenerator::GenerateKnightMoves(Sink& sink) {
  const PieceList& knights = board->knights[friendlyColourIndex];
  for (int i = 0; i < knights.Count(); i++) {
    const int startSquare = knights[i];
    // A pinned knight cannot move without leaving the pin ray.
    if (IsPinned(startSquare)) continue;
    const uint64_t targets = Tables::knightAttackBitboards[startSquare] & pieceMoveTargets;
    if (targets == 0) continue;
    sink.AddKnightJumps(startSquare, targets);
  }
}

template <typename Sink>
void MoveGenerator::GeneratePawnMoves(Sink& sink) {
  const PieceList& pawns = board->pawns[friendlyColourIndex];
  const std::array<int, 64>& square = board->Square;
  const int pawnOffset = friendlyColour == Piece::White ? 8 : -8;
  const int startRank = board->WhiteToMove ? 1 : 6;
  const int finalRankBeforePromotion = board->WhiteToMove ? 6 : 1;

  const int enPassantFile = board->EnPassantFile() - 1;
  int enPassantSquare = -1;
  if (enPassantFile != -1) enPassantSquare = 8 * (board->WhiteToMove ? 5 : 2) + enPassantFile;

  const int lastRank = board->WhiteToMove ? 7 : 0;
  // What a capture can land on; most pawns have neither in reach and skip the capture tests.
  const uint64_t captureTargets = enemyPieces | (enPassantSquare == -1 ? 0 : Bit(enPassantSquare));

  for (int i = 0; i < pawns.Count(); i++) {
    const int startSquare = pawns[i];
    const int rank = BR::RankIndex(startSquare);
    // A loaded text may stand a pawn on its last rank: it has nowhere to go, and its push square
    // would lie off the board.
    if (rank == lastRank) continue;
    const bool oneStepFromPromotion = rank == finalRankBeforePromotion;
    const bool isPinned = IsPinned(startSquare);

    if (genQuiets) {
      const int squareOneForward = startSquare + pawnOffset;
      if (!BitBoardUtility::ContainsSquare(allPieces, squareOneForward)) {
        if (!isPinned || IsMovingAlongRay(pawnOffset, startSquare, friendlyKingSquare)) {
          if (!inCheck || SquareIsInCheckRay(squareOneForward)) {
            if (oneStepFromPromotion)
              MakePromotionMoves(sink, startSquare, squareOneForward);
            else
              sink.Add(Move(startSquare, squareOneForward));
          }
          // The double push may block a check even where the single push does not.
          if (rank == startRank) {
            const int squareTwoForward = squareOneForward + pawnOffset;
            if (!BitBoardUtility::ContainsSquare(allPieces, squareTwoForward) &&
                (!inCheck || SquareIsInCheckRay(squareTwoForward)))
              sink.Add(Move(startSquare, squareTwoForward, Move::Flag::PawnTwoForward));
          }
        }
      }
    }

    if ((Tables::pawnAttackBitboards[startSquare][friendlyColourIndex] & captureTargets) == 0) continue;
    for (int j = 0; j < 2; j++) {
      const int directionIndex = Tables::pawnAttackDirections[friendlyColourIndex][j];
      if (Tables::numSquaresToEdge[startSquare][directionIndex] == 0) continue;
      const int pawnCaptureDir = Tables::directionOffsets[directionIndex];
      const int targetSquare = startSquare + pawnCaptureDir;
      const int targetPiece = square[targetSquare];

      if (isPinned && !IsMovingAlongRay(pawnCaptureDir, friendlyKingSquare, startSquare)) continue;

      if (Piece::IsColour(targetPiece, opponentColour)) {
        if (inCheck && !SquareIsInCheckRay(targetSquare)) continue;
        if (oneStepFromPromotion)
          MakePromotionMoves(sink, startSquare, targetSquare);
        else
          sink.Add(Move(startSquare, targetSquare));
      }

      if (targetSquare == enPassantSquare) {
        const int epCapturedPawnSquare = targetSquare + (board->WhiteToMove ? -8 : 8);
        // The en-passant file of a loaded text is taken on trust: without the passed pawn in
        // place and the square it passed empty there is nothing to capture, and the test below
        // would put back a pawn that never stood there.
        if (targetPiece == Piece::None && square[epCapturedPawnSquare] == (Piece::Pawn | opponentColour) &&
            !InCheckAfterEnPassant(startSquare, targetSquare, epCapturedPawnSquare))
          sink.Add(Move(startSquare, targetSquare, Move::Flag::EnPassantCapture));
      }
    }
  }
}

template <typename Sink>
void MoveGenerator::MakePromotionMoves(Sink& sink, int fromSquare, int toSquare) {
  sink.Add(Move(fromSquare, toSquare, Move::Flag::PromoteToQueen));
  if (promotionsToGenerate == PromotionMode::All) {
    sink.Add(Move(fromSquare, toSquare, Move::Flag::PromoteToKnight));
    sink.Add(Move(fromSquare, toSquare, Move::Flag::PromoteToRook));
    sink.Add(Move(fromSquare, toSquare, Move::Flag::PromoteToBishop));
  } else if (promotionsToGenerate == PromotionMode::QueenAndKnight) {
    sink.Add(Move(fromSquare, toSquare, Move::Flag::PromoteToKnight));
  }
}

// The ray goes on behind the friendly king, so the king cannot step back along it.
void MoveGenerator::GenSlidingAttackMap() {
  const uint64_t occupancy = allPieces & ~Bit(friendlyKingSquare);
  opponentSlidingAttackMap = 0;
  const PieceList& enemyRooks = board->rooks[opponentColourIndex];
  for (int i = 0; i < enemyRooks.Count(); i++) opponentSlidingAttackMap |= SliderAttacks::Rook(enemyRooks[i], occupancy);
  const PieceList& enemyQueens = board->queens[opponentColourIndex];
  for (int i = 0; i < enemyQueens.Count(); i++) opponentSlidingAttackMap |= SliderAttacks::Queen(enemyQueens[i], occupancy);
  const PieceList& enemyBishops = board->bishops[opponentColourIndex];
  for (int i = 0; i < enemyBishops.Count(); i++)
    opponentSlidingAttackMap |= SliderAttacks::Bishop(enemyBishops[i], occupancy);
}

void MoveGenerator::CalculatePinsAndSlidingChecks() {
  const uint64_t enemyQueens = SquaresOf(board->queens[opponentColourIndex]);
  const uint64_t enemyOrthogonalSliders = SquaresOf(board->rooks[opponentColourIndex]) | enemyQueens;
  const uint64_t enemyDiagonalSliders = SquaresOf(board->bishops[opponentColourIndex]) | enemyQueens;

  // Looking outwards from the king, only the nearest enemy slider of each direction can check or
  // pin along it; whatever stands between them decides which.
  for (int dir = 0; dir < 8; dir++) {
    const uint64_t ray = Tables::rayBitboards[friendlyKingSquare][dir];
    const uint64_t sliders = ray & (dir < 4 ? enemyOrthogonalSliders : enemyDiagonalSliders);
    if (sliders == 0) continue;

    const int sliderSquare = RayAttacks::Nearest(dir, sliders);
    const uint64_t rayToSlider = ray & ~Tables::rayBitboards[sliderSquare][dir];
    const uint64_t between = rayToSlider & allPieces & ~Bit(sliderSquare);
    if (between == 0) {
      checkRayBitmask |= rayToSlider;
      inDoubleCheck = inCheck;
      inCheck = true;
      if (inDoubleCheck) return;
    } else if ((between & (between - 1)) == 0 && (between & friendlyPieces) != 0) {  // one friendly piece
      pinsExistInPosition = true;
      pinRayBitmask |= rayToSlider;
    }
  }
}

void MoveGenerator::CalculateAttackData() {
  GenSlidingAttackMap();
  CalculatePinsAndSlidingChecks();

  const PieceList& opponentKnights = board->knights[opponentColourIndex];
  bool isKnightCheck = false;
  opponentKnightAttacks = 0;
  for (int i = 0; i < opponentKnights.Count(); i++) {
    const int startSquare = opponentKnights[i];
    opponentKnightAttacks |= Tables::knightAttackBitboards[startSquare];
    if (!isKnightCheck && BitBoardUtility::ContainsSquare(opponentKnightAttacks, friendlyKingSquare)) {
      isKnightCheck = true;
      inDoubleCheck = inCheck;
      inCheck = true;
      checkRayBitmask |= Bit(startSquare);
    }
  }

  const PieceList& opponentPawns = board->pawns[opponentColourIndex];
  opponentPawnAttackMap = 0;
  bool isPawnCheck = false;
  for (int i = 0; i < opponentPawns.Count(); i++) {
    const int pawnSquare = opponentPawns[i];
    const uint64_t pawnAttacks = Tables::pawnAttackBitboards[pawnSquare][opponentColourIndex];
    opponentPawnAttackMap |= pawnAttacks;
    if (!isPawnCheck && BitBoardUtility::ContainsSquare(pawnAttacks, friendlyKingSquare)) {
      isPawnCheck = true;
      inDoubleCheck = inCheck;
      inCheck = true;
      checkRayBitmask |= Bit(pawnSquare);
    }
  }

  const int enemyKingSquare = board->KingSquare[opponentColourIndex];
  opponentAttackMapNoPawns = opponentSlidingAttackMap | opponentKnightAttacks | Tables::kingAttackBitboards[enemyKingSquare];
  opponentAttackMap = opponentAttackMapNoPawns | opponentPawnAttackMap;
}

// The capture empties the squares of both pawns' start and fills the target: one test of the
// king's square with that occupancy sees every line the capture opens, the king's rank through
// both pawns and the captured pawn's diagonals included. A king attacked by any piece but a pawn
// never takes en passant: the capture can only answer a check by the pawn it takes.
bool MoveGenerator::InCheckAfterEnPassant(int startSquare, int targetSquare, int epCapturedPawnSquare) const {
  if (BitBoardUtility::ContainsSquare(opponentAttackMapNoPawns, friendlyKingSquare)) return true;
  const uint64_t occupancy = (allPieces & ~Bit(startSquare) & ~Bit(epCapturedPawnSquare)) | Bit(targetSquare);
  return IsAttacked(*board, friendlyKingSquare, opponentColourIndex, occupancy);
}

}  // namespace Chess
