#include "engine/move_ordering.h"


#include <array>

#include "chess/bitboard_utility.h"
#include "chess/piece.h"
#include "engine/evaluation.h"

namespace Chess {
namespace {

// By move flag: what a promotion to each piece adds (flags 3 to 6: queen, knight, rook, bishop).
constexpr std::array<int, 16> promotionValues = {
    0, 0, 0, Evaluation::queenValue, Evaluation::knightValue, Evaluation::rookValue, Evaluation::bishopValue};

// By piece type, as GetPieceValue gives them: the lookups of every scored move.
constexpr std::array<int, 8> pieceValues = {
    0, 0, Evaluation::pawnValue, Evaluation::knightValue, 0, Evaluation::bishopValue, Evaluation::rookValue,
    Evaluation::queenValue};

}  // namespace

MoveOrdering::MoveOrdering(const MoveGenerator& moveGenerator, const TranspositionTable& transpositionTable)
    : moveGenerator(moveGenerator), transpositionTable(transpositionTable) {}

int MoveOrdering::GetPieceValue(int pieceType) {
  return pieceType >= 0 && pieceType < static_cast<int>(pieceValues.size()) ? pieceValues[pieceType] : 0;
}

void MoveOrdering::OrderMoves(const Board& board, MoveList& moves, bool useTT) {
  const Move tableMove = useTT ? transpositionTable.GetStoredMove() : invalidMove;
  const uint64_t pawnAttacks = moveGenerator.opponentPawnAttackMap;
  for (int i = 0; i < moves.Count(); i++) {
    const Move move = moves[i];
    const int mover = Piece::PieceType(board.Square[move.StartSquare()]);
    // En passant lands on an empty square, so it earns no capture score.
    const int captured = Piece::PieceType(board.Square[move.TargetSquare()]);
    int score = 0;
    if (captured != Piece::None) score = capturedPieceValueMultiplier * pieceValues[captured] - pieceValues[mover];
    if (mover == Piece::Pawn) {
      score += promotionValues[move.MoveFlag()];
    } else if (BitBoardUtility::ContainsSquare(pawnAttacks, move.TargetSquare())) {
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
