#include "engine/move_ordering.h"

#include <utility>

#include "chess/bitboard_utility.h"
#include "chess/piece.h"
#include "engine/evaluation.h"

namespace Chess {
namespace {

int PromotionValue(int moveFlag) {
  switch (moveFlag) {
    case Move::Flag::PromoteToQueen: return Evaluation::queenValue;
    case Move::Flag::PromoteToKnight: return Evaluation::knightValue;
    case Move::Flag::PromoteToRook: return Evaluation::rookValue;
    case Move::Flag::PromoteToBishop: return Evaluation::bishopValue;
    default: return 0;
  }
}

}  // namespace

MoveOrdering::MoveOrdering(const MoveGenerator& moveGenerator, const TranspositionTable& transpositionTable)
    : moveGenerator(moveGenerator), transpositionTable(transpositionTable) {}

int MoveOrdering::GetPieceValue(int pieceType) {
  switch (pieceType) {
    case Piece::Pawn: return Evaluation::pawnValue;
    case Piece::Knight: return Evaluation::knightValue;
    case Piece::Bishop: return Evaluation::bishopValue;
    case Piece::Rook: return Evaluation::rookValue;
    case Piece::Queen: return Evaluation::queenValue;
    default: return 0;
  }
}

void MoveOrdering::OrderMoves(const Board& board, MoveList& moves, bool useTT) {
  const Move tableMove = useTT ? transpositionTable.GetStoredMove() : invalidMove;
  for (int i = 0; i < moves.Count(); i++) {
    const Move move = moves[i];
    const int mover = Piece::PieceType(board.Square[move.StartSquare()]);
    // En passant lands on an empty square, so it earns no capture score.
    const int captured = Piece::PieceType(board.Square[move.TargetSquare()]);
    int score = 0;
    if (captured != Piece::None)
      score = capturedPieceValueMultiplier * GetPieceValue(captured) - GetPieceValue(mover);
    if (mover == Piece::Pawn) {
      score += PromotionValue(move.MoveFlag());
    } else if (BitBoardUtility::ContainsSquare(moveGenerator.opponentPawnAttackMap, move.TargetSquare())) {
      score -= squareControlledByOpponentPawnPenalty;
    }
    if (move == tableMove) score += tableMoveBonus;
    moveScores[i] = score;
  }
  Sort(moves);
}

// Deliberately the plain quadratic exchange sort: it is stable, which keeps ties in generation
// order, and it compares every pair, so its cost does not depend on the input order.
void MoveOrdering::Sort(MoveList& moves) {
  for (int i = 0; i < moves.Count() - 1; i++) {
    for (int j = i; j >= 0; j--) {
      if (moveScores[j] < moveScores[j + 1]) {
        std::swap(moves[j], moves[j + 1]);
        std::swap(moveScores[j], moveScores[j + 1]);
      }
    }
  }
}

}  // namespace Chess
