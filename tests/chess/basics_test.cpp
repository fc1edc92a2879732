// The vocabulary every other part speaks: packed moves, piece codes, coordinates, square names.
#include <gtest/gtest.h>

#include <stdexcept>

#include "chess/bitboard_utility.h"
#include "chess/board_representation.h"
#include "chess/coord.h"
#include "chess/move.h"
#include "chess/piece.h"

namespace {

using Chess::BitBoardUtility;
using Chess::Coord;
using Chess::Move;
using Chess::Piece;
using BR = Chess::BoardRepresentation;

// A move packs into one number as start + target × 64 + flag × 4096, which leaves six bits for
// each square. The en passant row gives 36 + 43 × 64 + 4096 = 6884, and each field has to come
// back out of it unchanged.
TEST(MovePacking, FieldsAndHelpersOfPackedMoves) {
  struct Case {
    int start, target, flag;
    int value;
    bool isPromotion;
    int promotionType;
    const char* name;
  };
  // The rows cover both ends of the square range, and the four promotion flags 3 to 6 in the order
  // queen, knight, rook, bishop. The largest value a flag of 7 allows is 63 + 63 × 64 + 7 × 4096 =
  // 32767, which fits in 16 bits.
  const Case cases[] = {
      {12, 28, Move::Flag::None, 12 + 28 * 64, false, Piece::None, "e2-e4"},
      {12, 28, Move::Flag::PawnTwoForward, 12 + 28 * 64 + 7 * 4096, false, Piece::None, "e2-e4"},
      {52, 60, Move::Flag::PromoteToQueen, 52 + 60 * 64 + 3 * 4096, true, Piece::Queen, "e7-e8"},
      {52, 60, Move::Flag::PromoteToKnight, 52 + 60 * 64 + 4 * 4096, true, Piece::Knight, "e7-e8"},
      {52, 60, Move::Flag::PromoteToRook, 52 + 60 * 64 + 5 * 4096, true, Piece::Rook, "e7-e8"},
      {52, 60, Move::Flag::PromoteToBishop, 52 + 60 * 64 + 6 * 4096, true, Piece::Bishop, "e7-e8"},
      {36, 43, Move::Flag::EnPassantCapture, 36 + 43 * 64 + 1 * 4096, false, Piece::None, "e5-d6"},
      {4, 6, Move::Flag::Castling, 4 + 6 * 64 + 2 * 4096, false, Piece::None, "e1-g1"},
      {63, 0, Move::Flag::None, 63, false, Piece::None, "h8-a1"},
      {0, 63, Move::Flag::PawnTwoForward, 63 * 64 + 7 * 4096, false, Piece::None, "a1-h8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Move move(c.start, c.target, c.flag);
    EXPECT_EQ(move.Value(), c.value);
    EXPECT_EQ(move.StartSquare(), c.start);
    EXPECT_EQ(move.TargetSquare(), c.target);
    EXPECT_EQ(move.MoveFlag(), c.flag);
    EXPECT_EQ(move.IsPromotion(), c.isPromotion);
    EXPECT_EQ(move.PromotionPieceType(), c.promotionType);
    EXPECT_EQ(move.Name(), c.name);
    EXPECT_FALSE(move.IsInvalid());
    // Rebuilding the move from its bare number must give an equal move, so the number alone
    // carries everything.
    EXPECT_TRUE(Move::SameMove(move, Move(static_cast<uint16_t>(c.value))));
  }
}

TEST(MovePacking, TwoSquareConstructorLeavesTheFlagEmpty) {
  EXPECT_EQ(Move(12, 28).Value(), Move(12, 28, Move::Flag::None).Value());
}

// Zero is also what a1 to a1 without a flag packs to. That costs no real move, because no move
// starts and ends on the same square.
TEST(MovePacking, OnlyValueZeroIsTheInvalidMove) {
  EXPECT_TRUE(Move::InvalidMove().IsInvalid());
  EXPECT_EQ(Move::InvalidMove().Value(), 0);
  EXPECT_TRUE(Move().IsInvalid());
  // a1 -> a1 with a flag is nonsense but not the invalid move: only the whole value counts.
  EXPECT_FALSE(Move(0, 0, Move::Flag::Castling).IsInvalid());
  EXPECT_EQ(Move(0, 0, Move::Flag::Castling).Value(), 2 * 4096);
}

// Equality compares the whole packed value. On the same squares, e7-e8 is 3892 without a flag,
// 16180 with a queen and 20276 with a knight, so code that looks up a promotion must supply the
// flag too.
TEST(MovePacking, FlagsTakePartInSameMove) {
  EXPECT_FALSE(Move::SameMove(Move(52, 60, Move::Flag::PromoteToQueen), Move(52, 60, Move::Flag::PromoteToKnight)));
  EXPECT_FALSE(Move(52, 60, Move::Flag::PromoteToQueen) == Move(52, 60));
}

TEST(PieceCodes, HelpersFollowTheBitLayout) {
  struct Case {
    int piece;
    int type, colour;
    bool rookOrQueen, bishopOrQueen, sliding;
  };
  // The empty code has colour 0, so it must answer false for White and for Black alike; testing
  // for "not White" does not mean Black.
  const Case cases[] = {
      {Piece::None, Piece::None, 0, false, false, false},
      {Piece::White | Piece::King, Piece::King, Piece::White, false, false, false},
      {Piece::White | Piece::Pawn, Piece::Pawn, Piece::White, false, false, false},
      {Piece::White | Piece::Knight, Piece::Knight, Piece::White, false, false, false},
      {Piece::Black | Piece::Knight, Piece::Knight, Piece::Black, false, false, false},
      {Piece::White | Piece::Bishop, Piece::Bishop, Piece::White, false, true, true},
      {Piece::Black | Piece::Rook, Piece::Rook, Piece::Black, true, false, true},
      {Piece::White | Piece::Queen, Piece::Queen, Piece::White, true, true, true},
      {Piece::Black | Piece::Queen, Piece::Queen, Piece::Black, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    EXPECT_EQ(Piece::PieceType(c.piece), c.type);
    EXPECT_EQ(Piece::Colour(c.piece), c.colour);
    EXPECT_EQ(Piece::IsColour(c.piece, Piece::White), c.colour == Piece::White);
    EXPECT_EQ(Piece::IsColour(c.piece, Piece::Black), c.colour == Piece::Black);
    EXPECT_EQ(Piece::IsRookOrQueen(c.piece), c.rookOrQueen);
    EXPECT_EQ(Piece::IsBishopOrQueen(c.piece), c.bishopOrQueen);
    EXPECT_EQ(Piece::IsSlidingPiece(c.piece), c.sliding);
  }
  // Fixed numbers, since the checks above use the same constants on both sides and would still
  // pass if the codes were renumbered consistently.
  EXPECT_EQ(Piece::Black | Piece::Queen, 23);
  EXPECT_EQ(Piece::White | Piece::Pawn, 10);
}

// A square's index is rank × 8 + file, so e4 is 3 × 8 + 4 = 28. A square is light when file + rank
// is odd: e4 gives 7 and is light, h8 gives 14 and is dark.
TEST(Squares, IndexCoordAndNameAgree) {
  struct Case {
    int square, file, rank;
    const char* name;
    bool light;
  };
  const Case cases[] = {
      {BR::a1, 0, 0, "a1", false}, {BR::h1, 7, 0, "h1", true}, {BR::a2, 0, 1, "a2", true},
      {BR::e4, 4, 3, "e4", true},  {BR::a8, 0, 7, "a8", true}, {BR::h8, 7, 7, "h8", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BR::FileIndex(c.square), c.file);
    EXPECT_EQ(BR::RankIndex(c.square), c.rank);
    EXPECT_EQ(BR::IndexFromCoord(c.file, c.rank), c.square);
    // The overload taking a Coord and the one taking two numbers are both checked, so they can't
    // drift apart.
    EXPECT_EQ(BR::IndexFromCoord(Coord(c.file, c.rank)), c.square);
    EXPECT_EQ(BR::CoordFromIndex(c.square), Coord(c.file, c.rank));
    EXPECT_EQ(BR::SquareNameFromIndex(c.square), c.name);
    EXPECT_EQ(BR::SquareNameFromCoordinate(c.file, c.rank), c.name);
    EXPECT_EQ(BR::SquareNameFromCoordinate(Coord(c.file, c.rank)), c.name);
    EXPECT_EQ(BR::LightSquare(c.file, c.rank), c.light);
    EXPECT_EQ(Coord(c.file, c.rank).IsLightSquare(), c.light);
  }
}

TEST(Squares, CoordEqualityComparesBothFieldsInOrder) {
  EXPECT_EQ(Coord(4, 3), Coord(4, 3));
  // The swapped pair names d5 instead of e4; a comparison that ignored the order of the fields
  // would miss that.
  EXPECT_NE(Coord(4, 3), Coord(3, 4));
  EXPECT_EQ(Coord(4, 3).fileIndex, 4);
}

// Files 8 and -1 are the nearest values outside 0 to 7, one on each side.
TEST(Squares, NamingAFileOffTheBoardThrowsInsteadOfReadingPastTheNames) {
  EXPECT_THROW(BR::SquareNameFromCoordinate(8, 0), std::out_of_range);
  EXPECT_THROW(BR::SquareNameFromCoordinate(-1, 0), std::out_of_range);
}

TEST(Bitboards, ContainsSquareTestsExactlyOneBit) {
  EXPECT_TRUE(BitBoardUtility::ContainsSquare(1, 0));
  EXPECT_FALSE(BitBoardUtility::ContainsSquare(1, 1));
  // The one has to be 64 bits wide before the shift, because shifting a plain int by 63 is
  // undefined. Bit 63 is the top bit, which a narrower mask inside ContainsSquare would lose.
  const uint64_t h8Only = uint64_t{1} << 63;
  EXPECT_TRUE(BitBoardUtility::ContainsSquare(h8Only, 63));
  EXPECT_FALSE(BitBoardUtility::ContainsSquare(h8Only, 62));
}

}  // namespace
