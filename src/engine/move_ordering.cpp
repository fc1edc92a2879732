#include "engine/move_ordering.h"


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

// Insertion sort: stable, so ties keep their generation order, and a move only moves past those
// that score strictly less. Most lists are short and nearly in order already (quiet moves all
// score 0), which it passes through in one comparison per move.
void MoveOrdering::Sort(MoveList& moves) {
  for (int i = 1; i < moves.Count(); i++) {
    const Move move = moves[i];
    const int score = moveScores[i];
    int j = i;
    for (; j > 0 && moveScores[j - 1] < score; j--) {
      moves[j] = moves[j - 1];
      moveScores[j] = moveScores[j - 1];
    }
    moves[j] = move;
    moveScores[j] = score;
  }
}

}  // namespace Chess
