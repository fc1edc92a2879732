// Positions from outside are checked before moves are generated or made on them.
#include "chess/position_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Chess::FindPositionProblem;

TEST(PositionCheck, UnplayablePositionsAreRefusedWithTheirReason) {
  struct Case {
    const char* fen;
    const char* reason;
  };
  const Case cases[] = {
      {"8/8/8/8/8/8/8/4K3 w - - 0 1", "exactly one black king"},
      {"4k3/8/8/8/8/8/8/8 b - - 0 1", "exactly one white king"},
      {"4k3/8/8/8/8/8/8/K3K3 w - - 0 1", "exactly one white king"},
      {"4k3/8/8/8/8/8/8/4K2P w - - 0 1", "first or last rank"},
      {"p3k3/8/8/8/8/8/8/4K3 w - - 0 1", "first or last rank"},
      {"4k3/8/8/8/8/8/8/4K3 w K - 0 1", "castling right K"},
      {"4k3/8/8/8/8/8/8/R3K3 w K - 0 1", "castling right K"},
      {"r2k4/8/8/8/8/8/8/4K3 w q - 0 1", "castling right q"},
      {"4k3/8/8/8/8/8/8/4R1K1 w - - 0 1", "side not to move is in check"},
      {"4k3/3P4/8/8/8/8/8/6K1 w - - 0 1", "side not to move is in check"},
      // Each kind of checker, and a black pawn, which takes towards the first rank.
      {"4k3/8/3N4/8/8/8/8/6K1 w - - 0 1", "side not to move is in check"},
      {"4k3/8/8/8/B7/8/8/6K1 w - - 0 1", "side not to move is in check"},
      {"4k3/8/8/7Q/8/8/8/6K1 w - - 0 1", "side not to move is in check"},
      {"6k1/8/8/8/8/8/3p4/4K3 b - - 0 1", "side not to move is in check"},
      {"6k1/8/8/8/8/8/8/q3K3 b - - 0 1", "side not to move is in check"},
      {"8/8/8/8/8/8/3kK3/8 w - - 0 1", "next to each other"},
      // Checks no move can give: the generator would see only one of the two checkers.
      {"rk5r/PPPBBRPP/R3K3/8/8/8/8/8 b - - 0 1", "two pawns or two knights"},
      {"4k3/2b5/3N1N2/8/8/8/8/4K3 b - - 0 1", "two pawns or two knights"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 2147483647 1", "half-move field"},
      {"4k3/PPPPPPPP/8/8/8/8/8/QQ2K3 w - - 0 1", "white has more queens"},
      {"4k3/8/8/8/8/8/PPPPPPPP/NNNK4 w - - 0 1", "white has more queens"},
      {"qqbqkbnr/pppppppp/8/8/8/8/8/4K3 w - - 0 1", "black has more queens"},
      // 219 legal moves, more than a move list holds: material no game can reach.
      {"R6R/1B1Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q2R1/kBNB1KBN w - - 0 1", "white has more queens"},
      {"4k3/8/8/8/8/8/NNNNNNNN/NNNK4 w - - 0 1", "field 1"},
      {"4k3/8/8/8/8/8/8/4K3", "field 2"},
      {"", "field 2"},
      // Placements of the wrong shape, which the lenient reader would load somehow.
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w - - 0 1", "rank 1 has 9 squares"},
      {"4k3/8/8/8/8/8/8/4K2 w - - 0 1", "rank 1 has 7 squares"},
      {"4k3/8/8/8/8/8/4K3 w - - 0 1", "7 ranks"},
      {"4k3/8/4K3/8/8/8/8/8/8/8/8 w - - 0 1", "11 ranks"},
      {"4k3/8/8/8/8/8/8/4K03 w - - 0 1", "digit 0"},
      {"4k3/8/8/8/8/8/9/4K3 w - - 0 1", "digit 9"},
      {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", "side to move"},
      {"4k3/8/8/8/8/8/8/4K3 white - - 0 1", "side to move"},
      {"4k3/8/8/8/8/8/8/4K3  w - - 0 1", "side to move"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    const std::optional<std::string> problem = FindPositionProblem(c.fen);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
  }
}

TEST(PositionCheck, PlayablePositionsAreAccepted) {
  const char* const fens[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2",
      "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 2",
      "4k3/8/8/8/8/8/8/4R1K1 b - - 0 1",      // the side to move may be in check
      "4k3/8/8/8/4N3/8/8/4R1K1 w - - 0 1",    // a blocked file is no check
      "4k3/8/8/1P6/B7/8/8/6K1 w - - 0 1",     // nor a blocked diagonal
      "4k3/4P3/8/8/8/8/8/6K1 w - - 0 1",      // a pawn takes diagonally only
      "8/8/8/3P4/4k3/8/8/6K1 w - - 0 1",      // and forwards only
      "6k1/8/8/8/4K3/3p4/8/8 b - - 0 1",
      "k7/8/8/8/8/8/QQQQQQQQ/Q1K5 b - - 0 1",  // nine queens fit
      "8/8/8/8/8/8/2k1K3/8 w - - 0 1",
      "4k3/8/8/8/8/8/PPPPPPP1/RNBQKBNR w - - 0 1",  // a full set of pieces beside seven pawns
      "rnbqkbnr/pppppppp/8/8/8/8/8/RRRQKBNR w - - 0 1",  // promoted rooks where the pawns were
      "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1",  // 218 moves, the most there can be
      // En-passant files no pawn can use, as GUIs send them: the board ignores them.
      "4k3/8/8/8/8/8/8/4K3 w - e6 0 1",
      "4k3/4p3/8/4p3/8/8/8/4K3 w - e6 0 1",  // it cannot have come from e7
      "4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1",    // White's pawn, White to move
  };
  for (const char* fen : fens) EXPECT_EQ(FindPositionProblem(fen), std::nullopt) << fen;
}

}  // namespace
