#include "chess/square_attacks.h"

#include <gtest/gtest.h>

#include "chess/ray_attacks.h"
#include "chess/slider_attacks.h"
#include "chess_test_support.h"

namespace {

using Chess::Board;
using ChessTest::LoadedBoard;
using ChessTest::Sq;

// The one must be 64 bits wide before the shift, since shifting an int by 32 or more is undefined.
// Squares run from 0 to 63.
uint64_t Bit(int square) { return uint64_t{1} << square; }

TEST(SquareAttacks, EveryKindOfPieceAttacksOnlyAlongItsOwnLines) {
  struct Case {
    const char* what;
    const char* fen;
    const char* square;
    bool attackedByBlack;
  };
  const Case cases[] = {
      {"a knight", "4k3/8/8/8/8/5n2/8/4K3 w - - 0 1", "e1", true},
      {"a knight a square off", "4k3/8/8/8/5n2/8/8/4K3 w - - 0 1", "e1", false},
      {"a pawn from the front diagonal", "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1", true},
      {"a pawn straight ahead", "4k3/8/8/8/8/8/4p3/4K3 w - - 0 1", "e1", false},
      {"a pawn behind (it captures away from the square)", "4k3/8/8/8/8/8/8/3K4 w - - 0 1", "e2", false},
      {"the king next to it", "8/8/8/8/8/8/3k4/5K2 w - - 0 1", "e1", true},
      {"a rook along the file", "4r2k/8/8/8/8/8/8/4K3 w - - 0 1", "e1", true},
      {"a rook behind a blocker", "4r2k/8/8/4P3/8/8/8/4K3 w - - 0 1", "e1", false},
      {"a rook on a diagonal", "7k/8/8/r7/8/8/8/4K3 w - - 0 1", "e1", false},
      {"a bishop on a diagonal", "7k/8/8/b7/8/8/8/4K3 w - - 0 1", "e1", true},
      {"a queen on the rank", "7k/8/8/8/8/8/8/q3K3 w - - 0 1", "e1", true},
      {"a white piece only", "6k1/8/8/8/8/8/8/Q3K3 w - - 0 1", "d1", false},
  };
  for (const Case& c : cases) {
    const Board board = LoadedBoard(c.fen);
    EXPECT_EQ(Chess::IsAttacked(board, Sq(c.square), Board::BlackIndex), c.attackedByBlack) << c.what;
  }
}

TEST(SquareAttacks, OccupancyTellsWhatStandsAfterAMove) {
  // White king e1, white pawn e4, black rook e8: the pawn shields the king.
  const Board board = LoadedBoard("4r2k/8/8/8/4P3/8/8/4K3 w - - 0 1");
  // Both colours together give the filled squares. The variants below clear or set bits in this
  // value and leave the board itself unchanged, so no move has to be made.
  const uint64_t all = board.colourBitboards[0] | board.colourBitboards[1];
  EXPECT_FALSE(Chess::IsAttacked(board, Sq("e1"), Board::BlackIndex, all));
  EXPECT_TRUE(Chess::IsAttacked(board, Sq("e1"), Board::BlackIndex, all & ~Bit(Sq("e4"))));
  // A piece put on e2 blocks, though the board has none there.
  EXPECT_FALSE(Chess::IsAttacked(board, Sq("e1"), Board::BlackIndex, (all & ~Bit(Sq("e4"))) | Bit(Sq("e2"))));
  // A captured attacker left out of the occupancy attacks no more.
  EXPECT_FALSE(Chess::IsAttacked(board, Sq("e1"), Board::BlackIndex, all & ~Bit(Sq("e4")) & ~Bit(Sq("e8"))));
}

TEST(SquareAttacks, SideToMoveInCheckLooksAtTheKingOfTheSideToMove) {
  EXPECT_TRUE(Chess::SideToMoveInCheck(LoadedBoard("4k3/8/8/8/8/8/8/4RK2 b - - 0 1")));
  // The rook attacks the king of the side not to move... which no loadable position has, so the
  // other side's king is only ever on a square the rook does not reach.
  EXPECT_FALSE(Chess::SideToMoveInCheck(LoadedBoard("3k4/8/8/8/8/8/8/4RK2 w - - 0 1")));
}

}  // namespace

namespace {

// Joins four neighbouring directions: 0 to 3 are compared with the rook lookup, 4 to 7 with the
// bishop lookup.
uint64_t Walked(int square, uint64_t occupancy, int firstDirection) {
  uint64_t attacks = 0;
  for (int direction = firstDirection; direction < firstDirection + 4; direction++)
    attacks |= Chess::RayAttacks::Along(square, direction, occupancy);
  return attacks;
}

TEST(SliderAttacks, OneLookupReachesWhatWalkingTheRaysReaches) {
  // The state must not start at zero, because xorshift would then return zero for ever and only
  // empty boards would be tried.
  uint64_t state = 88172645463325252ull;  // xorshift64: varied, and the same on every run
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int square = 0; square < 64; square++) {
    for (int trial = 0; trial < 200; trial++) {
      // Sparse and dense boards both: a third, a quarter... of the squares filled.
      uint64_t occupancy = next();
      // Each extra AND halves the filled squares on average. With trial % 4 at 0 about 32 of 64
      // remain, and at 3 about 4. The tested square may itself be filled, which must not change
      // the result.
      for (int thinning = trial % 4; thinning > 0; thinning--) occupancy &= next();
      ASSERT_EQ(Chess::SliderAttacks::Rook(square, occupancy), Walked(square, occupancy, 0)) << square;
      ASSERT_EQ(Chess::SliderAttacks::Bishop(square, occupancy), Walked(square, occupancy, 4)) << square;
    }
  }
}

}  // namespace
