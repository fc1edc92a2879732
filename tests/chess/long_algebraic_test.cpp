// The notation of UCI and of the tools: every legal move has one name, and a name picks out only a
// legal move of the side to move.
#include "chess/long_algebraic.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chess/move_generator.h"
#include "chess_test_support.h"

namespace {

using Chess::FromLongAlgebraic;
using Chess::Move;
using Chess::ToLongAlgebraic;
using ChessTest::LoadedBoard;
using ChessTest::MoveText;

using ChessTest::startFen;
constexpr const char* kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
// Both sides promote by pushing and by capturing, and White may take en passant on d6.
constexpr const char* promotions = "1n2k3/P1P5/8/3pP3/8/8/p6p/1N2K3 w - d6 0 1";

TEST(LongAlgebraic, NamesReadBackAsTheirMoves) {
  struct Case {
    const char* fen;
    const char* text;
    const char* move;  // as the test support writes it, or "" for none
  };
  const Case cases[] = {
      {startFen, "e2e4", "e2-e4"},
      {startFen, "g1f3", "g1-f3"},
      {kiwipete, "e1g1", "e1-g1"},
      {kiwipete, "e1c1", "e1-c1"},
      {promotions, "a7a8q", "a7-a8q"},
      {promotions, "c7b8n", "c7-b8n"},
      {promotions, "a7a8Q", "a7-a8q"},  // the letter in either case, the squares in lower case
      {promotions, "c7b8N", "c7-b8n"},
      {promotions, "A7A8q", ""},
      {promotions, "e5d6", "e5-d6"},
      {startFen, "e2e5", ""},    // no such move
      {startFen, "e7e5", ""},    // Black's move, White to move
      {promotions, "a7a8", ""},  // a promotion names its piece
      {promotions, "a7a8k", ""},
      {startFen, "e2e4 ", ""},
      {startFen, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fen) + " / " + c.text);
    const Move move = FromLongAlgebraic(LoadedBoard(c.fen), c.text);
    EXPECT_EQ(move.IsInvalid() ? "" : MoveText(move), c.move);
  }
}

TEST(LongAlgebraic, EveryLegalMoveHasANameOfItsOwn) {
  for (const char* fen : {startFen, kiwipete, promotions}) {
    SCOPED_TRACE(fen);
    const Chess::Board board = LoadedBoard(fen);
    Chess::MoveGenerator generator;
    std::set<std::string> names;
    for (const Move move : generator.GenerateMoves(board)) {
      const std::string name = ToLongAlgebraic(move);
      EXPECT_TRUE(names.insert(name).second) << name;
      EXPECT_TRUE(Move::SameMove(FromLongAlgebraic(board, name), move)) << name;
    }
  }
}

}  // namespace
