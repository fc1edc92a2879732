/*
 * Checks that MirroredFen turns a position into the same one with the colours exchanged. The FEN
 * text is compared in both directions, and a mate in 2 is solved before and after mirroring to
 * compare the moves.
 */
#include "mirror.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle_line.h"

namespace Tools {
namespace {

TEST(MirroredFen, SwapsColoursFlipsRanksAndCarriesRightsAndTheEnPassantSquare) {
  const struct {
    const char* fen;
    const char* mirrored;
  } cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"},
      {"r3k3/8/8/3pP3/8/8/8/4K2R w Kq d6 0 1", "4k2r/8/8/8/3Pp3/8/8/R3K3 b Qk d3 0 1"},
      {"6k1/5ppp/8/8/8/8/8/R5K1 b - - 3 40", "r5k1/8/8/8/8/8/5PPP/6K1 w - - 3 40"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MirroredFen(c.fen), c.mirrored) << c.fen;
    EXPECT_EQ(MirroredFen(c.mirrored), c.fen) << "mirroring twice gives the position back";
  }
}

TEST(MirroredFen, TheMirroredGameIsTheSameMateMoveForMove) {
  // Morphy - Duke Isouard, Paris 1858: 1.Qb8+ Nxb8 2.Rd8#, with Black's castling right.
  const std::string fen = "4kb1r/p2n1ppp/4q3/4p1B1/4P3/1Q6/PPP2PPP/2KR4 w k - 0 1";
  const LineResult original = FindPuzzleLine(fen, 2, 1'000'000);
  const LineResult mirrored = FindPuzzleLine(MirroredFen(fen), 2, 1'000'000);
  ASSERT_EQ(original.fault, LineFault::None);
  ASSERT_EQ(mirrored.fault, LineFault::None);
  // XOR with 56 flips the rank and keeps the file: b3 is 17 and becomes 41, which is b6. The flag
  // does not depend on colour, so it stays.
  const auto flipped = [](Chess::Move m) { return Chess::Move(m.StartSquare() ^ 56, m.TargetSquare() ^ 56, m.MoveFlag()); };
  ASSERT_EQ(mirrored.line.solverMoves.size(), 2u);
  for (size_t i = 0; i < 2; i++) EXPECT_EQ(mirrored.line.solverMoves[i], flipped(original.line.solverMoves[i]));
  EXPECT_EQ(mirrored.line.defenderReplies[0], flipped(original.line.defenderReplies[0]));
}

}  // namespace
}  // namespace Tools
