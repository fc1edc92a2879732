/*
 * Scores a position as White's total minus Black's, then sets the sign for the side to move.
 * Material is counted first because the phase weights come from it; those weights then scale the
 * king's table and the mop-up term. The board is kept in a member that the helper methods read.
 */
#include "engine/evaluation.h"

#include <algorithm>

#include "chess/piece.h"
#include "chess/precomputed_move_data.h"

namespace Chess {

int Evaluation::Evaluate(const Board& boardToEvaluate) {
  // CountMaterial, MopUpEval and EvaluatePieceSquareTables read this pointer, so it must be set
  // before they run, and one Evaluation cannot serve two threads at once.
  board = &boardToEvaluate;

  const int whiteMaterial = CountMaterial(Board::WhiteIndex);
  const int blackMaterial = CountMaterial(Board::BlackIndex);
  // Pawns are taken out of the phase, so a side with a king and eight pawns counts as fully in the
  // endgame.
  const int whiteMaterialWithoutPawns = whiteMaterial - pawnValue * board->pawns[Board::WhiteIndex].Count();
  const int blackMaterialWithoutPawns = blackMaterial - pawnValue * board->pawns[Board::BlackIndex].Count();

  // A side's endgame terms grow as the other side's pieces disappear.
  const float whiteEndgamePhaseWeight = EndgamePhaseWeight(whiteMaterialWithoutPawns);
  const float blackEndgamePhaseWeight = EndgamePhaseWeight(blackMaterialWithoutPawns);

  const int whiteEval = whiteMaterial +
                        MopUpEval(Board::WhiteIndex, Board::BlackIndex, whiteMaterial, blackMaterial,
                                  blackEndgamePhaseWeight) +
                        EvaluatePieceSquareTables(Board::WhiteIndex, blackEndgamePhaseWeight);
  const int blackEval = blackMaterial +
                        MopUpEval(Board::BlackIndex, Board::WhiteIndex, blackMaterial, whiteMaterial,
                                  whiteEndgamePhaseWeight) +
                        EvaluatePieceSquareTables(Board::BlackIndex, whiteEndgamePhaseWeight);

  // A lead of 150 for White is returned as 150 with White to move and as -150 with Black to move.
  return (whiteEval - blackEval) * (board->WhiteToMove ? 1 : -1);
}

int Evaluation::CountMaterial(int colourIndex) const {
  return board->pawns[colourIndex].Count() * pawnValue + board->knights[colourIndex].Count() * knightValue +
         board->bishops[colourIndex].Count() * bishopValue + board->rooks[colourIndex].Count() * rookValue +
         board->queens[colourIndex].Count() * queenValue;
}

float Evaluation::EndgamePhaseWeight(int materialCountWithoutPawns) {
  // endgameMaterialStart is 1620: that much material or more gives weight 0, 810 gives 0.5 and
  // none gives 1. It has to stay a float, as an integer division here would make the multiplier 0.
  constexpr float multiplier = 1 / endgameMaterialStart;
  return 1 - std::min(1.0f, static_cast<float>(materialCountWithoutPawns) * multiplier);
}

int Evaluation::MopUpEval(int friendlyIndex, int opponentIndex, int myMaterial, int opponentMaterial,
                          float endgameWeight) const {
  // The lead must exceed two pawns: 500 against 300 earns nothing, 600 against 300 does.
  if (myMaterial <= opponentMaterial + pawnValue * 2 || endgameWeight <= 0) return 0;
  const int friendlyKingSquare = board->KingSquare[friendlyIndex];
  const int opponentKingSquare = board->KingSquare[opponentIndex];
  // Reward pushing the weaker king away from the centre and bringing our own king closer to it.
  const int score = 10 * PrecomputedMoveData::centreManhattanDistance[opponentKingSquare] +
                    4 * (14 - PrecomputedMoveData::orthogonalDistance[friendlyKingSquare][opponentKingSquare]);
  // With a centre distance of 6 and the kings 2 apart the score is 10 * 6 + 4 * 12 = 108, which
  // weight 0.5 turns into 54.
  return static_cast<int>(static_cast<float>(score) * endgameWeight);
}

int Evaluation::EvaluatePieceSquareTables(int colourIndex, float endgamePhaseWeight) const {
  const bool isWhite = colourIndex == Board::WhiteIndex;
  int value = EvaluatePieceSquareTable(PieceSquareTable::pawns, board->pawns[colourIndex], isWhite) +
              EvaluatePieceSquareTable(PieceSquareTable::rooks, board->rooks[colourIndex], isWhite) +
              EvaluatePieceSquareTable(PieceSquareTable::knights, board->knights[colourIndex], isWhite) +
              EvaluatePieceSquareTable(PieceSquareTable::bishops, board->bishops[colourIndex], isWhite) +
              EvaluatePieceSquareTable(PieceSquareTable::queens, board->queens[colourIndex], isWhite);
  const int kingBonus = PieceSquareTable::Read(PieceSquareTable::kingMiddle, board->KingSquare[colourIndex], isWhite);
  // Only the king's bonus fades; the other tables count in full in every phase. At weight 0.75 a
  // bonus of 20 adds 5.
  value += static_cast<int>(static_cast<float>(kingBonus) * (1 - endgamePhaseWeight));
  return value;
}

int Evaluation::EvaluatePieceSquareTable(const PieceSquareTable::Table& table, const PieceList& pieceList,
                                         bool isWhite) {
  // Read's flip, decided once for the whole list.
  const int flip = isWhite ? 56 : 0;
  int value = 0;
  // XOR with 56 flips the rank and keeps the file, so a white piece on square 12 reads entry 52,
  // the same one as a black piece on square 52.
  for (int i = 0; i < pieceList.Count(); i++) value += table[pieceList[i] ^ flip];
  return value;
}

}  // namespace Chess
