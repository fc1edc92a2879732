#pragma once
#include <array>

#include "chess/board.h"
#include "chess/move.h"
#include "chess/move_generator.h"
#include "chess/move_list.h"
#include "engine/transposition_table.h"

namespace Chess {

// Puts the moves most likely to cause a cut-off first: the table's move for the position, then
// cheap pieces taking valuable ones, promotions, and last the moves onto squares an enemy pawn
// guards. Sorting is in place on one score array reused for every call.
class MoveOrdering {
 public:
  static constexpr int maxMoveCount = MoveList::maxMoves;
  static constexpr int squareControlledByOpponentPawnPenalty = 350;
  static constexpr int capturedPieceValueMultiplier = 10;
  // Beats the best score any other move can reach (a pawn taking a queen and promoting to one).
  static constexpr int tableMoveBonus = 10000;

  MoveOrdering(const MoveGenerator& moveGenerator, const TranspositionTable& transpositionTable);

  // Call right after the generator produced `moves` for this board: the pawn-attack test reads the
  // attack map of that generation.
  void OrderMoves(const Board& board, MoveList& moves, bool useTT);
  static int GetPieceValue(int pieceType);
  // Descending by score; equal scores keep their generation order.
  void Sort(MoveList& moves);

  std::array<int, maxMoveCount> moveScores{};

 private:
  const MoveGenerator& moveGenerator;
  const TranspositionTable& transpositionTable;
  static constexpr Move invalidMove = Move::InvalidMove();
};

}  // namespace Chess
