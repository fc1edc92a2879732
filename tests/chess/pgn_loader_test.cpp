// Reading SAN and PGN movetext by matching it against the legal moves.
#include "chess/pgn_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/zobrist.h"
#include "chess_test_support.h"
#include "support/log_capture.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::PGNLoader;
using ChessTest::LoadedBoard;

using ChessTest::MoveText;
using ChessTest::Sq;
using Flag = Move::Flag;
using Texts = std::vector<std::string>;

using ChessTest::startFen;

// Gives moves as texts so that a failed comparison prints something readable. Flags such as the
// double pawn step are lost on the way.
Texts TextsOf(const std::vector<Move>& moves) {
  Texts texts;
  for (Move move : moves) texts.push_back(MoveText(move));
  return texts;
}

TEST(ReadingSan, NamedMoves) {
  struct Case {
    const char* fen;
    const char* san;
    Move expected;
  };
  // The reader is more lenient than the notation it reads. Nfxd2 is accepted although d2 is empty,
  // so the capture sign is not checked. Qh1e1 names the whole start square where the rank would
  // do, and e2-e4 is no standard notation at all. Case does matter: with a pawn on b2 and a bishop
  // on d2, bxc3 and Bxc3 are different moves.
  const Case cases[] = {
      {startFen, "e4", Move(Sq("e2"), Sq("e4"), Flag::PawnTwoForward)},
      {startFen, "e3", Move(Sq("e2"), Sq("e3"))},
      {startFen, "Nf3", Move(Sq("g1"), Sq("f3"))},
      {startFen, "e2-e4", Move(Sq("e2"), Sq("e4"), Flag::PawnTwoForward)},
      {startFen, "Nf3+", Move(Sq("g1"), Sq("f3"))},  // signs are ignored
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd5", Move(Sq("e4"), Sq("d5"))},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "exd6", Move(Sq("e5"), Sq("d6"), Flag::EnPassantCapture)},
      {"3r4/4Pk2/8/8/8/8/8/4K3 w - - 0 1", "exd8=N+", Move(Sq("e7"), Sq("d8"), Flag::PromoteToKnight)},
      {"3r4/4Pk2/8/8/8/8/8/4K3 w - - 0 1", "e8=B", Move(Sq("e7"), Sq("e8"), Flag::PromoteToBishop)},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nbd2", Move(Sq("b1"), Sq("d2"))},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nfxd2", Move(Sq("f3"), Sq("d2"))},
      {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "R5a3", Move(Sq("a5"), Sq("a3"))},
      {"4k3/8/8/8/8/2n5/1P1B4/4K3 w - - 0 1", "bxc3", Move(Sq("b2"), Sq("c3"))},  // lower case: a file
      {"4k3/8/8/8/8/2n5/1P1B4/4K3 w - - 0 1", "Bxc3", Move(Sq("d2"), Sq("c3"))},
      {"1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1", "Qh4e1", Move(Sq("h4"), Sq("e1"))},
      {"1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1", "Qh1e1", Move(Sq("h1"), Sq("e1"))},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O", Move(Sq("e1"), Sq("g1"), Flag::Castling)},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O-O", Move(Sq("e1"), Sq("c1"), Flag::Castling)},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "O-O+", Move(Sq("e8"), Sq("g8"), Flag::Castling)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.san);
    Board board = LoadedBoard(c.fen);
    EXPECT_EQ(MoveText(PGNLoader::MoveFromAlgebraic(board, c.san)), MoveText(c.expected));
    // The flag is compared on its own because e2-e4 reads the same with and without the
    // double-step flag, and castling looks like a plain king move.
    EXPECT_EQ(PGNLoader::MoveFromAlgebraic(board, c.san).MoveFlag(), c.expected.MoveFlag());
  }
}

// Unreadable or illegal text is an ordinary result here, reported by the invalid move and not by
// an exception.
TEST(ReadingSan, TextThatNamesNoLegalMoveGivesTheInvalidMove) {
  struct Case {
    const char* fen;
    const char* san;
  };
  // In the last case the queen on e4 could go to e2, but the text names h4. The reader must not
  // fall back on another piece of the same kind.
  const Case cases[] = {
      {startFen, "Ke2"},
      {startFen, "e5"},
      {startFen, "O-O"},
      {startFen, "0-0"},  // zeros are not castling
      {startFen, "nf3"},  // piece letters are upper case only
      // e8 is blocked: the text names the push, not the capture next to it.
      {"3rr2k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=Q"},
      {"3rr2k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8Q"},
      {"1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1", "Qh4e2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.san);
    Board board = LoadedBoard(c.fen);
    EXPECT_TRUE(PGNLoader::MoveFromAlgebraic(board, c.san).IsInvalid());
  }
}

TEST(ReadingSan, GarbageNeverCrashes) {
  // The length is passed with the text holding a zero byte; without it the string would end before
  // that byte.
  const std::string nasty[] = {
      "", "x", "+", "#", "-", "=", "==", "=Q", "e=Q", "a=", "Q", "QQ", "K", "OOOO", "O-O-O-O", "e9", "i4",
      "Nz9", "N\xff\xfe", std::string("e\0", 2), std::string(1000, 'x') + "e4", std::string(300, '='),
      "\t\n\r", "xxxxxxxx", "8=Q", "Qh4e1e1", "e7e8=Q=Q",
  };
  // The pawn on e7 can promote by taking on d8, so the broken promotion texts are matched against
  // real promotions.
  Board board = LoadedBoard("3rr2k/4P3/8/8/8/8/8/4K3 w - - 0 1");
  // Getting through the loop is the test. Which move a text gives is left open, except for the two
  // checked afterwards.
  for (const std::string& text : nasty) {
    SCOPED_TRACE(text);
    (void)PGNLoader::MoveFromAlgebraic(board, text);
  }
  EXPECT_TRUE(PGNLoader::MoveFromAlgebraic(board, "").IsInvalid());
  EXPECT_TRUE(PGNLoader::MoveFromAlgebraic(board, "=").IsInvalid());
}

TEST(ReadingPgn, SkipsNumbersAndResultsAndStopsAtTheLimit) {
  // The limit counts moves of both sides, so 3 ends the reading after White's second move.
  EXPECT_EQ(TextsOf(PGNLoader::MovesFromPGN("1. e4 e5 2. Nf3 Nc6 1-0", 3)), (Texts{"e2-e4", "e7-e5", "g1-f3"}));
  EXPECT_EQ(TextsOf(PGNLoader::MovesFromPGN("1. e4 e5\n2. Nf3  Nc6\n1/2-1/2")),
            (Texts{"e2-e4", "e7-e5", "g1-f3", "b8-c6"}));
  // A result in the middle is passed over like a move number and does not end the reading.
  EXPECT_EQ(TextsOf(PGNLoader::MovesFromPGN("1. e4 e5 0-1 2. Nf3")), (Texts{"e2-e4", "e7-e5", "g1-f3"}));
  EXPECT_TRUE(PGNLoader::MovesFromPGN("1. e4 e5", 0).empty());
  // A move written together with its number is skipped with it, so Black's reply comes first.
  LogCapture log;
  EXPECT_EQ(TextsOf(PGNLoader::MovesFromPGN("1.e4 e5")), (Texts{}));
  // Only the last line is checked, because loading the first board of the process may log
  // something earlier. The text shows just the words kept as moves: e5 is illegal for White, who
  // is still to move.
  EXPECT_EQ(log.Lines().back(), "problematic pgn: e5 ");
}

// The first board load of a process may log the creation of the random-number file; it happens
// before the capture starts, so only the reader's own lines are seen.
class ReadingPgnLog : public testing::Test {
 protected:
  void SetUp() override { Chess::Zobrist::EnsureInitialised(); }
};

TEST_F(ReadingPgnLog, IllegalMoveEndsTheReadingWithTwoLogLines) {
  LogCapture log;
  // The moves before the illegal one are kept, and Nc6 after it is not tried.
  EXPECT_EQ(TextsOf(PGNLoader::MovesFromPGN("1. e4 e5 2. Ke3 Nc6")), (Texts{"e2-e4", "e7-e5"}));
  // The index counts from 0: e4 is 0, e5 is 1, Ke3 is 2. The second line repeats all the words
  // taken as moves, even those after the bad one, without the numbers and with a space after each.
  EXPECT_EQ(log.Lines(), (Texts{"illegal move in supplied pgn: Ke3 move index: 2", "problematic pgn: e4 e5 Ke3 Nc6 "}));
}

// Spaces around a move do not hinder reading it, but the log keeps them. Each entry is followed by
// one more space, so " e5 " and " Ke3" end up three spaces apart.
TEST_F(ReadingPgnLog, AlgebraicListLogsTheTextAsGiven) {
  LogCapture log;
  EXPECT_EQ(TextsOf(PGNLoader::MovesFromAlgebraic({"e4", " e5 ", " Ke3"})), (Texts{"e2-e4", "e7-e5"}));
  EXPECT_EQ(log.Lines(), (Texts{"illegal move in supplied pgn:  Ke3 move index: 2", "problematic pgn: e4  e5   Ke3 "}));
}

TEST(ReadingPgn, GarbageNeverCrashes) {
  const std::string nasty[] = {
      "", " ", "\n\n\n", ".", "1.", "1-0", "[Event \"x\"] 1. e4", "{a comment} e4", "e4 e5 Qh5 Nc6 Bc4 Nf6 Qxf7# e5",
      std::string("e4\0e5", 5), "\xc3\xa9\xc3\xa8 \xff", std::string(5000, ' ') + "e4", "e4 e5 e4 e5 e4",
      "O-O O-O O-O", "= = = = =", "x x x", "N N N", "e4\te5", "e4\r\ne5",
  };
  LogCapture log;  // keeps the expected complaints out of the test output
  // Each text is read with and without a limit, and only getting through is asked.
  for (const std::string& pgn : nasty) {
    SCOPED_TRACE(pgn);
    (void)PGNLoader::MovesFromPGN(pgn);
    (void)PGNLoader::MovesFromPGN(pgn, 2);
  }
  // Qxf7# is the seventh move and mate, so the e5 after it has no legal move to match and is left
  // out.
  EXPECT_EQ(PGNLoader::MovesFromPGN("e4 e5 Qh5 Nc6 Bc4 Nf6 Qxf7# e5").size(), 7u);
}

// P is refused because pawn moves start with a file and not a letter for the piece. Lower case q
// is refused as well; accepting lower case would confuse the bishop with the b-file.
TEST(ReadingPgn, PieceLetters) {
  EXPECT_EQ(PGNLoader::GetPieceTypeFromSymbol('K'), Chess::Piece::King);
  EXPECT_EQ(PGNLoader::GetPieceTypeFromSymbol('N'), Chess::Piece::Knight);
  EXPECT_EQ(PGNLoader::GetPieceTypeFromSymbol('B'), Chess::Piece::Bishop);
  EXPECT_EQ(PGNLoader::GetPieceTypeFromSymbol('R'), Chess::Piece::Rook);
  EXPECT_EQ(PGNLoader::GetPieceTypeFromSymbol('Q'), Chess::Piece::Queen);
  EXPECT_EQ(PGNLoader::GetPieceTypeFromSymbol('P'), Chess::Piece::None);
  EXPECT_EQ(PGNLoader::GetPieceTypeFromSymbol('q'), Chess::Piece::None);
}

}  // namespace
