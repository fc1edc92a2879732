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

// Insertion sort on one 64-bit key per move: the score (sign flipped, so keys compare as the
// scores do), then the generation index inverted, so that of two equal scores the earlier move has
// the larger key, then the move itself. Descending keys are the moves by descending score with ties
// in generation order, and each step of the sort moves one word instead of a move and a score.
// Most lists are short and nearly in order already (quiet moves all score 0).
void MoveOrdering::Sort(MoveList& moves) {
  const int count = moves.Count();
  std::array<uint64_t, maxMoveCount> keys;
  for (int i = 0; i < count; i++)
    keys[i] = static_cast<uint64_t>(static_cast<uint32_t>(moveScores[i]) ^ 0x80000000u) << 32 |
              static_cast<uint64_t>(0xffff - i) << 16 | moves[i].Value();
  for (int i = 1; i < count; i++) {
    const uint64_t key = keys[i];
    int j = i;
    for (; j > 0 && keys[j - 1] < key; j--) keys[j] = keys[j - 1];
    keys[j] = key;
  }
  for (int i = 0; i < count; i++) {
    moves[i] = Move(static_cast<uint16_t>(keys[i]));
    moveScores[i] = static_cast<int>(static_cast<uint32_t>(keys[i] >> 32) ^ 0x80000000u);
  }
}

}  // namespace Chess
