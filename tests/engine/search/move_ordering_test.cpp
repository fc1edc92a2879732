/*
 * Orders generated moves for small positions and checks both the scores and the resulting
 * sequence. The fixture loads a position, keeps a copy of the generation order, sorts the move
 * list in place and reads scores from an array parallel to it. Tests that involve a table move
 * store it after loading, because the store call takes no position and the table is built on the
 * fixture's board.
 */
#include "engine/move_ordering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/board_representation.h"
#include "chess/move_generator.h"

namespace Chess {
namespace {

using BR = BoardRepresentation;

class MoveOrderingTest : public testing::Test {
 protected:
  void Load(const std::string& fen) {
    board.LoadPosition(fen);
    generator.GenerateMoves(board, moves);
    generated = std::vector<Move>(moves.begin(), moves.end());
  }

  void Order(bool useTT = false) { ordering.OrderMoves(board, moves, useTT); }

  // Uses the move's index in the sorted list to read its score, so it is valid only after Order,
  // which keeps scores and moves in step.
  int ScoreOf(Move move) const {
    const auto found = std::find(moves.begin(), moves.end(), move);
    EXPECT_NE(found, moves.end()) << move.Name();
    return ordering.moveScores[static_cast<size_t>(found - moves.begin())];
  }

  // Declaration order matters: the table is constructed from the board, and the ordering from the
  // generator and the table.
  Board board;
  MoveGenerator generator;
  TranspositionTable table{board, 64000};
  MoveOrdering ordering{generator, table};
  MoveList moves;
  std::vector<Move> generated;
};

TEST_F(MoveOrderingTest, ScoresCapturesPromotionsAndSquaresGuardedByPawns) {
  struct Case {
    const char* fen;
    Move move;
    int expected;
  };
  // A capture scores ten times the victim minus the attacker, a promotion adds the new piece's
  // value, and a piece moving to a pawn-guarded square loses 350. The guarded queen capture gives
  // 1000 - 900 - 350 = -250, and a7xb8=Q gives 5000 - 100 + 900 = 5800.
  const Case cases[] = {
      {"4k3/8/3q4/4P3/8/8/8/4K3 w - - 0 1", Move(BR::e5, BR::d6), 10 * 900 - 100},
      {"4k3/8/8/3p4/8/8/8/3QK3 w - - 0 1", Move(BR::d1, BR::d5), 10 * 100 - 900},
      {"4k3/8/4p3/3p4/8/8/8/3QK3 w - - 0 1", Move(BR::d1, BR::d5), 10 * 100 - 900 - 350},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", Move(BR::a7, BR::b8, Move::Flag::PromoteToQueen), 10 * 500 - 100 + 900},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", Move(BR::a7, BR::b8, Move::Flag::PromoteToKnight), 10 * 500 - 100 + 300},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", Move(BR::a7, BR::a8, Move::Flag::PromoteToRook), 500},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", Move(BR::a7, BR::a8, Move::Flag::PromoteToBishop), 320},
      // En passant lands on an empty square: no capture score.
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", Move(BR::e5, BR::d6, Move::Flag::EnPassantCapture), 0},
      // A pawn is not penalised for stepping where an enemy pawn can take it.
      {"4k3/8/8/3p4/8/8/4P3/4K3 w - - 0 1", Move(BR::e2, BR::e4, Move::Flag::PawnTwoForward), 0},
  };
  for (const Case& c : cases) {
    Load(c.fen);
    Order();
    EXPECT_EQ(ScoreOf(c.move), c.expected) << c.fen << " " << c.move.Name();
  }
}

TEST_F(MoveOrderingTest, TableMoveComesFirstAndEqualScoresKeepGenerationOrder) {
  // Black's d4 pawn guards c3 and e3: Nb1-c3 scores -350, every other move 0.
  Load("4k3/8/8/8/3p4/8/8/1N2K3 w - - 0 1");
  const Move b1c3(BR::b1, BR::c3);
  const Move b1d2(BR::b1, BR::d2);
  table.StoreEvaluation(1, 0, 0, TranspositionTable::Exact, b1d2);

  // The table already names b1d2, but without the flag that move must stay in its generated place.
  Order(false);
  std::vector<Move> expected = generated;
  std::erase(expected, b1c3);
  expected.push_back(b1c3);
  EXPECT_EQ(std::vector<Move>(moves.begin(), moves.end()), expected);
  EXPECT_EQ(ordering.moveScores[static_cast<size_t>(moves.Count() - 1)], -350);

  // Loading again restores the generation order that the first sort changed; the position is the
  // same, so the stored move still applies.
  Load("4k3/8/8/8/3p4/8/8/1N2K3 w - - 0 1");
  Order(true);
  std::erase(expected, b1d2);
  expected.insert(expected.begin(), b1d2);
  EXPECT_EQ(std::vector<Move>(moves.begin(), moves.end()), expected);
  EXPECT_EQ(ordering.moveScores[0], 10000);
}

TEST_F(MoveOrderingTest, TableMoveOutranksTheBestPossibleCapture) {
  // b7xa8=Q takes a rook, the highest-scoring move here; the table names a quiet king move.
  Load("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  const Move kingMove(BR::e1, BR::d1);
  table.StoreEvaluation(1, 0, 0, TranspositionTable::Exact, kingMove);
  // The capture scores 5000 - 100 + 900 = 5800 against 10000 for the table move. Even a pawn
  // taking a queen while promoting to one would reach only 9000 - 100 + 900 = 9800.
  Order(true);
  EXPECT_EQ(moves[0], kingMove);
  EXPECT_EQ(moves[1], Move(BR::b7, BR::a8, Move::Flag::PromoteToQueen));
}

}  // namespace
}  // namespace Chess
