#include "engine/evaluation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "chess/position_check.h"
#include "engine/piece_square_table.h"
#include "engine/search_bench.h"

namespace Chess {
namespace {

int EvaluateFen(const std::string& fen) {
  Board board;
  board.LoadPosition(fen);
  return Evaluation().Evaluate(board);
}

// The same position seen from the other side: ranks flipped, colours swapped, the other side to
// move. En passant is dropped; it plays no part in the score.
std::string MirroredFen(const std::string& fen) {
  const size_t placementEnd = fen.find(' ');
  std::string placement = fen.substr(0, placementEnd);
  std::string mirrored;
  size_t rankEnd = placement.size();
  for (;;) {
    const size_t rankStart = placement.rfind('/', rankEnd - 1);
    const size_t from = rankStart == std::string::npos ? 0 : rankStart + 1;
    std::string rank = placement.substr(from, rankEnd - from);
    for (char& c : rank) c = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
    mirrored += rank;
    if (rankStart == std::string::npos) break;
    mirrored += '/';
    rankEnd = rankStart;
  }
  const bool whiteToMove = fen[placementEnd + 1] == 'w';
  std::string castling = fen.substr(placementEnd + 3, fen.find(' ', placementEnd + 3) - placementEnd - 3);
  for (char& c : castling)
    if (c != '-') c = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
  return mirrored + (whiteToMove ? " b " : " w ") + castling + " - 0 1";
}

std::string WithOtherSideToMove(const std::string& fen) {
  std::string swapped = fen;
  const size_t side = fen.find(' ') + 1;
  swapped[side] = fen[side] == 'w' ? 'b' : 'w';
  return swapped;
}

TEST(EvaluationTest, StartPositionIsBalancedForEitherSide) {
  EXPECT_EQ(EvaluateFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"), 0);
  EXPECT_EQ(EvaluateFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"), 0);
}

TEST(EvaluationTest, ScoreIsTheSameFromBothSidesOfTheBoard) {
  for (const std::string_view position : SearchBench::positions) {
    const std::string fen(position);
    EXPECT_EQ(EvaluateFen(fen), EvaluateFen(MirroredFen(fen))) << fen << " vs " << MirroredFen(fen);
    // A position whose side to move gives check has no twin with the other side to move.
    if (!Chess::FindPositionProblem(WithOtherSideToMove(fen))) {
      EXPECT_EQ(EvaluateFen(fen), -EvaluateFen(WithOtherSideToMove(fen))) << fen;
    }
  }
}

TEST(EvaluationTest, LoneKingAgainstQueenUsesFullEndgameWeightForTheStrongSide) {
  // White Kg1 Qd1, Black Ka8. Black has no pieces, so White's weight is 1: mop-up fully on
  //   (10 x 6 from the centre + 4 x (14 - 13) = 64) and White's king table (30 on g1) off.
  // White's queen on d1 reads -5. White has 900 of pieces, so Black's king bonus of 20 on a8
  //   is scaled by 900/1620 (11.1, truncated to 11).
  // 900 + 64 - 5 - 11 = 948.
  EXPECT_EQ(EvaluateFen("k7/8/8/8/8/8/8/3Q2K1 w - - 0 1"), 948);
  EXPECT_EQ(EvaluateFen("k7/8/8/8/8/8/8/3Q2K1 b - - 0 1"), -948);
}

TEST(EvaluationTest, MopUpNeedsMoreThanTwoPawnsOfAdvantageAndSomeEndgameWeight) {
  // Kings on g1 and a8: 10 x 6 + 4 x (14 - 13) = 64 before weighting.
  Board board;
  board.LoadPosition("k7/8/8/8/8/8/8/6K1 w - - 0 1");
  Evaluation evaluation;
  evaluation.Evaluate(board);
  struct Case {
    int myMaterial;
    int opponentMaterial;
    float weight;
    int expected;
  };
  const Case cases[] = {
      {500, 300, 1.0f, 0},   // exactly 200 ahead
      {501, 300, 1.0f, 64},  // 201 ahead
      {501, 300, 0.5f, 32},
      {501, 300, 0.3f, 19},  // 19.2 truncated
      {501, 300, 0.0f, 0},
      {900, 0, -0.1f, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(evaluation.MopUpEval(Board::WhiteIndex, Board::BlackIndex, c.myMaterial, c.opponentMaterial, c.weight),
              c.expected)
        << c.myMaterial << " vs " << c.opponentMaterial << " weight " << c.weight;
}

TEST(EvaluationTest, EndgameWeightFadesInBelowTwoRooksBishopAndKnight) {
  EXPECT_EQ(Evaluation::EndgamePhaseWeight(1620), 0.0f);
  EXPECT_EQ(Evaluation::EndgamePhaseWeight(3000), 0.0f);
  EXPECT_EQ(Evaluation::EndgamePhaseWeight(0), 1.0f);
  EXPECT_EQ(Evaluation::EndgamePhaseWeight(810), 1.0f - 810.0f * (1.0f / 1620.0f));
}

TEST(PieceSquareTableTest, BlackReadsTheSquareWhiteReadsOnTheMirroredRank) {
  for (const PieceSquareTable::Table* table :
       {&PieceSquareTable::pawns, &PieceSquareTable::knights, &PieceSquareTable::bishops, &PieceSquareTable::rooks,
        &PieceSquareTable::queens, &PieceSquareTable::kingMiddle})
    for (int square = 0; square < 64; square++) {
      const int mirrored = (7 - square / 8) * 8 + square % 8;
      EXPECT_EQ(PieceSquareTable::Read(*table, square, false), PieceSquareTable::Read(*table, mirrored, true));
    }
  // A white pawn on e2 reads the row of its own second rank, a black one on e7 too.
  EXPECT_EQ(PieceSquareTable::Read(PieceSquareTable::pawns, 12, true), -20);
  EXPECT_EQ(PieceSquareTable::Read(PieceSquareTable::pawns, 52, false), -20);
  EXPECT_EQ(PieceSquareTable::Read(PieceSquareTable::pawns, 52, true), 50);
}

}  // namespace
}  // namespace Chess
