#pragma once
#include "chess/board.h"
#include "chess/piece_list.h"
#include "engine/piece_square_table.h"

namespace Chess {

// Static score of a position for the side to move: material, piece-square bonuses, the king's
// middlegame table fading out as the opponent's pieces come off, and a mop-up term that helps the
// stronger side drive the lone king to the edge. No allocation: it runs at every quiescence node.
class Evaluation {
 public:
  static constexpr int pawnValue = 100;
  static constexpr int knightValue = 300;
  static constexpr int bishopValue = 320;
  static constexpr int rookValue = 500;
  static constexpr int queenValue = 900;
  // Two rooks, a bishop and a knight: from here down the endgame terms start to weigh in.
  static constexpr float endgameMaterialStart = rookValue * 2 + bishopValue + knightValue;

  int Evaluate(const Board& board);

  int CountMaterial(int colourIndex) const;
  static float EndgamePhaseWeight(int materialCountWithoutPawns);
  int MopUpEval(int friendlyIndex, int opponentIndex, int myMaterial, int opponentMaterial, float endgameWeight) const;
  int EvaluatePieceSquareTables(int colourIndex, float endgamePhaseWeight) const;
  static int EvaluatePieceSquareTable(const PieceSquareTable::Table& table, const PieceList& pieceList, bool isWhite);

 private:
  const Board* board = nullptr;
};

}  // namespace Chess
