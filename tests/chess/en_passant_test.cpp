// En passant is the one capture whose legality the pin and check masks cannot decide: the captured
// pawn leaves a square the masks never looked through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/move_generator.h"
#include "chess_test_support.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::MoveGenerator;
using Chess::MoveList;
using ChessTest::BoardSnapshot;
using ChessTest::Contains;
using ChessTest::LoadedBoard;
using ChessTest::MoveTexts;
using Texts = std::vector<std::string>;

// Checks when the move generator offers an en passant capture and when it must hold it back. Each
// row pairs a position with one capture by name and says whether that capture belongs in the
// generated list; the tests load the position, generate once and look the name up. Snapshots
// around the call make sure that trying out a capture leaves the board as it was. Further tests
// cover the order of the remaining moves, an en passant file with no pawn to take, and a target
// square that is already occupied.
struct Case {
  const char* what;
  const char* fen;
  const char* capture;
  bool generated;
};

// The capture empties two squares and fills a third, so the king has to be judged on the board as
// it stands afterwards. In the first row the b5 and c5 pawns both leave the fifth rank, which
// opens the line from the h5 rook to the a5 king though neither pawn was pinned alone.
TEST(EnPassant, GeneratedExactlyWhenTheKingStaysSafe) {
  const Case cases[] = {
      {"both pawns between king and rook on the rank", "8/8/8/KPp4r/8/8/8/7k w - c6 0 2", "b5-c6", false},
      {"the same without the rook", "8/8/8/KPp5/8/8/8/7k w - c6 0 2", "b5-c6", true},
      {"taking the pawn whose double step gave check", "4k3/8/8/3pP3/4K3/8/8/8 w - d6 0 2", "e5-d6", true},
      {"in check from a knight", "4k3/8/8/3pP3/8/4K3/8/5n2 w - d6 0 2", "e5-d6", false},
      {"the captured pawn shielded the king from a bishop", "4k3/5b2/8/3pP3/8/1K6/8/8 w - d6 0 2", "e5-d6", false},
      {"... from a queen on the other diagonal", "4k3/1q6/8/2Pp4/8/5K2/8/8 w - d6 0 2", "c5-d6", false},
      {"... from a bishop right behind it, while the pawn gives check",
       "4k3/8/4b3/3pP3/2K5/8/8/8 w - d6 0 2", "e5-d6", false},
      {"... for Black, from a white bishop", "8/8/1k6/8/3Pp3/8/5B2/4K3 b - d3 0 2", "e4-d3", false},
      {"a pinned capturing pawn may not leave its diagonal", "4k2b/8/8/3pP3/8/8/8/K7 w - d6 0 2", "e5-d6", false},
      {"... but may take along it", "4k2b/8/8/4Pp2/8/8/8/K7 w - f6 0 2", "e5-f6", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board = LoadedBoard(c.fen);
    const BoardSnapshot before(board);
    MoveGenerator generator;
    const MoveList moves = generator.GenerateMoves(board);
    EXPECT_EQ(Contains(MoveTexts(moves), c.capture), c.generated);
    for (Move move : moves) {
      // Name() gives only the two squares, so the flag is checked separately. A move with the
      // right squares but no en passant flag would leave the passed pawn standing when it is made.
      if (move.Name() == c.capture) {
        EXPECT_EQ(move.MoveFlag(), Move::Flag::EnPassantCapture);
      }
    }
    // The test edits the board for a moment and must put everything back.
    EXPECT_EQ(BoardSnapshot(board), before);
  }
}

TEST(EnPassant, RefusedCaptureLeavesTheOtherMovesInTheirOrder) {
  // The king on b3 has seven moves, not eight, because the d5 pawn covers c4. The f7 bishop is
  // blocked by that same pawn, so adding it changes nothing here.
  const Texts kingMoves = {"b3-b4", "b3-b2", "b3-a3", "b3-c3", "b3-a4", "b3-c2", "b3-a2"};
  Texts withoutBishop = kingMoves;
  withoutBishop.insert(withoutBishop.end(), {"e5-e6", "e5-d6"});
  Texts withBishop = kingMoves;
  withBishop.insert(withBishop.end(), {"e5-e6"});

  Board open = LoadedBoard("4k3/8/8/3pP3/8/1K6/8/8 w - d6 0 2");
  Board shielded = LoadedBoard("4k3/5b2/8/3pP3/8/1K6/8/8 w - d6 0 2");
  MoveGenerator generator;
  EXPECT_EQ(MoveTexts(generator.GenerateMoves(open)), withoutBishop);
  // The lists are compared in full and in order, so dropping the refused capture may neither leave
  // a gap nor shift the moves before it.
  EXPECT_EQ(MoveTexts(generator.GenerateMoves(shielded)), withBishop);
}

TEST(EnPassant, FileWithoutAPassedPawnBehindItGivesNoCaptureAndLeavesTheBoardAlone) {
  // The loader takes the en-passant file on trust; the generator must not invent the pawn.
  const Case cases[] = {
      {"nothing on the passed pawn's square", "4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1", "e5-d6", false},
      {"a knight on the passed pawn's square", "4k3/8/8/3nP3/8/8/8/4K3 w - d6 0 1", "e5-d6", false},
      {"Black, nothing to take", "4k3/8/8/8/4p3/8/8/4K3 b - d3 0 1", "e4-d3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board = LoadedBoard(c.fen);
    const BoardSnapshot before(board);
    // The square behind the target must hold an enemy pawn. An empty square or a knight there
    // gives no capture, even though the loaded state names the file.
    EXPECT_EQ(Contains(MoveTexts(MoveGenerator().GenerateMoves(board)), c.capture), c.generated);
    EXPECT_EQ(BoardSnapshot(board), before);
  }
}

// A knight stands on d6 and a pawn on d5, so e5-d6 could be read in two ways. It must appear once,
// as the plain capture of the knight, which leaves the d5 pawn on the board.
TEST(EnPassant, OccupiedEnPassantSquareGivesOnlyTheOrdinaryCapture) {
  Board board = LoadedBoard("4k3/8/3n4/3pP3/8/8/8/4K3 w - d6 0 1");
  int captures = 0;
  for (Move move : MoveGenerator().GenerateMoves(board)) {
    if (move.Name() != "e5-d6") continue;
    captures++;
    EXPECT_EQ(move.MoveFlag(), Move::Flag::None);
  }
  EXPECT_EQ(captures, 1);
}

}  // namespace
