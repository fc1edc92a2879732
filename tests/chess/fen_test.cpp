// FEN reading is lenient where the game relies on it and refuses, with a typed error, text that
// names no position; writing is exact.
#include "chess/fen_utility.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "chess/board.h"
#include "chess/piece.h"
#include "chess_test_support.h"

namespace {

using Chess::Board;
using Chess::FenError;
using Chess::FenUtility;
using Chess::Move;
using Chess::Piece;
using ChessTest::BoardSnapshot;
using ChessTest::LoadedBoard;
using ChessTest::Sq;

// Callers that catch std::invalid_argument also receive FEN errors, and this stops the build if
// the base class ever changes.
static_assert(std::is_base_of_v<std::invalid_argument, FenError>);

// A busy middlegame position with all four rights and clear space between kings and rooks, so
// castling can be played from it at once.
constexpr const char* kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// Reads into a plain LoadedPositionInfo without a Board, so these checks concern the text reader
// alone.
TEST(FenReading, StartPositionHasEveryRightAndNoEnPassantFile) {
  const FenUtility::LoadedPositionInfo info = FenUtility::PositionFromFen(FenUtility::startFen);
  EXPECT_TRUE(info.whiteCastleKingside && info.whiteCastleQueenside);
  EXPECT_TRUE(info.blackCastleKingside && info.blackCastleQueenside);
  EXPECT_EQ(info.epFile, 0);
  EXPECT_TRUE(info.whiteToMove);
  EXPECT_EQ(info.plyCount, 0);
  EXPECT_EQ(info.squares[Sq("a1")], Piece::White | Piece::Rook);
  EXPECT_EQ(info.squares[Sq("d1")], Piece::White | Piece::Queen);
  EXPECT_EQ(info.squares[Sq("e8")], Piece::Black | Piece::King);
  EXPECT_EQ(info.squares[Sq("h7")], Piece::Black | Piece::Pawn);
  EXPECT_EQ(info.squares[Sq("e4")], Piece::None);
}

// The boards are empty because only the later fields matter, and the reader does not ask for
// kings. Each case gives the four rights, the en passant file from 1 to 8 or 0 for none, the side
// and the ply count.
TEST(FenReading, LenientFields) {
  struct Case {
    const char* fen;
    bool wk, wq, bk, bq;
    int epFile;
    bool whiteToMove;
    int plyCount;
  };
  // A missing castling field and an empty one differ: the first grants every right, the second
  // none. In the last case the double space makes field 3 empty, "-" becomes field 4 and the 3
  // lands in field 5.
  const Case cases[] = {
      {"8/8/8/8/8/8/8/8 w", true, true, true, true, 0, true, 0},  // no castling field: all rights
      {"8/8/8/8/8/8/8/8 w - - 0 1", false, false, false, false, 0, true, 0},
      {"8/8/8/8/8/8/8/8 w kQ - 0 1", false, true, true, false, 0, true, 0},
      {"8/8/8/8/8/8/8/8 w qkQK - 0 1", true, true, true, true, 0, true, 0},
      {"8/8/8/8/8/8/8/8 W KQkq - 0 1", true, true, true, true, 0, false, 0},  // only "w" is White
      {"8/8/8/8/8/8/8/8 b - e3 0 1", false, false, false, false, 5, false, 0},
      {"8/8/8/8/8/8/8/8 w - h9 0 1", false, false, false, false, 8, true, 0},  // the rank is not read
      {"8/8/8/8/8/8/8/8 w - x 0 1", false, false, false, false, 0, true, 0},
      {"8/8/8/8/8/8/8/8 w - - 7 99", false, false, false, false, 0, true, 7},  // ply from field 5
      {"8/8/8/8/8/8/8/8 w - - seven 1", false, false, false, false, 0, true, 0},
      {"8/8/8/8/8/8/8/8 w  - 3", false, false, false, false, 0, true, 3},  // empty castling field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    const FenUtility::LoadedPositionInfo info = FenUtility::PositionFromFen(c.fen);
    EXPECT_EQ(info.whiteCastleKingside, c.wk);
    EXPECT_EQ(info.whiteCastleQueenside, c.wq);
    EXPECT_EQ(info.blackCastleKingside, c.bk);
    EXPECT_EQ(info.blackCastleQueenside, c.bq);
    EXPECT_EQ(info.epFile, c.epFile);
    EXPECT_EQ(info.whiteToMove, c.whiteToMove);
    EXPECT_EQ(info.plyCount, c.plyCount);
  }
}

TEST(FenReading, ARankWithTooManySquaresRunsIntoTheNextRank) {
  // Rank 7 starts at index 48. The digit 8 moves eight files on, so the pawn goes to 48 + 8 = 56,
  // which is a8, on the rank above the one being read.
  const FenUtility::LoadedPositionInfo info = FenUtility::PositionFromFen("8/8P/8/8/8/8/8/8 w");
  EXPECT_EQ(info.squares[Sq("a8")], Piece::White | Piece::Pawn);
}

// The reader stays lenient (the position check reads through it to name what is wrong); the
// board is what refuses such positions.
TEST(FenReading, ImplausiblePositionsStillParseButNoBoardTakesThem) {
  const char* const fens[] = {
      "8/8/8/8/8/8/8/8 w - - 0 1",              // no kings
      "k1k5/8/8/8/8/8/8/4K3 w - - 0 1",         // two black kings
      "P3k3/8/8/8/8/8/8/4K2p w - - 0 1",        // pawns on the last ranks
      "4k3/8/8/8/8/8/8/8 w KQkq - 0 1",         // rights without king or rooks
  };
  // Each text goes through both layers: the reader must accept it, and then a board must refuse it
  // with the same FenError type that malformed text raises.
  for (const char* fen : fens) {
    EXPECT_NO_THROW(FenUtility::PositionFromFen(fen)) << fen;
    Board board;
    EXPECT_THROW(board.LoadPosition(fen), FenError) << fen;
  }
  // This is the accepted side of the limit: eight knights on rank 2 and two on rank 1, with no
  // white pawn left. Eleven are refused by the reader itself.
  EXPECT_NO_THROW(LoadedBoard("7k/8/8/8/8/8/NNNNNNNN/NN2K3 w - - 0 1")) << "ten knights: the most a list takes";
}

// An empty character means that there is none to check: searching a message for an empty string
// succeeds at position 0, so the test needs no special case.
struct BadFen {
  std::string fen;
  std::string field;      // the field the message must name
  std::string character;  // and the character, where there is one
};

// Shared by the test of the messages and the test that a failed load changes nothing, so a case
// added here is covered by both. Besides bad characters and missing fields it holds squares
// outside the board, such as 56 + 8 = 64, and more pieces of one type than the reader accepts.
std::vector<BadFen> BadFens() {
  return {
      {"rnbqkbnr/ppppxppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "field 1", "'x'"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN- w KQkq - 0 1", "field 1", "'-'"},
      {std::string("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN") + '\x01' + " w", "field 1", "byte 1"},
      {"rnbqkbnrr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "field 1", "'r'"},  // past h8
      {"8p/8/8/8/8/8/8/8 w - - 0 1", "field 1", "'p'"},                                  // index 64
      {"8/8/8/8/8/8/8/8/K w - - 0 1", "field 1", "'K'"},                                 // below rank 1
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "field 2", ""},
      {"", "field 2", ""},
      {"8/8/8/8/8/8/8/8 w KQkq ", "field 4", ""},
      {"8/8/8/8/8/8/PPPPPPPP/P7 w - - 0 1", "field 1", "'P'"},          // nine white pawns
      {"nnnnnnnn/nnn5/8/8/8/8/8/8 b - - 0 1", "field 1", "'n'"},        // eleven black knights
      {"QQQQQQQQ/QQ6/8/8/8/8/8/8 w - - 0 1", "field 1", "'Q'"},         // ten white queens
      {"bbbbbbbb/bbb5/8/8/8/8/8/8 w - - 0 1", "field 1", "'b'"},        // eleven black bishops
  };
}

TEST(FenReading, MalformedTextRaisesFenErrorNamingFieldAndCharacter) {
  for (const BadFen& bad : BadFens()) {
    SCOPED_TRACE(bad.fen);
    // A plain try block is used because the message has to be read afterwards. An exception of
    // another type is not caught here and fails the test.
    try {
      FenUtility::PositionFromFen(bad.fen);
      // Reached only if the reader returned normally, which means the bad text was taken.
      ADD_FAILURE() << "accepted";
    } catch (const FenError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(bad.field), std::string::npos) << message;
      EXPECT_NE(message.find(bad.character), std::string::npos) << message;
    }
  }
}

TEST(FenReading, FailedLoadLeavesThePreviousPositionIntact) {
  Board board = LoadedBoard(kiwipete);
  // A castling move gives the board a history, a ply count and reduced rights, so a load that
  // resets any of these before failing would be noticed.
  board.MakeMove(Move(Sq("e1"), Sq("g1"), Move::Flag::Castling));
  const std::string fenBefore = FenUtility::CurrentFen(board);
  const BoardSnapshot before(board);
  // One board goes through all the bad texts, so it must withstand repeated failures and not just
  // the first.
  for (const BadFen& bad : BadFens()) {
    SCOPED_TRACE(bad.fen);
    EXPECT_THROW(board.LoadPosition(bad.fen), FenError);
    EXPECT_EQ(FenUtility::CurrentFen(board), fenBefore);
    // The snapshot compares the state and repetition histories, which the written text does not
    // show.
    EXPECT_EQ(BoardSnapshot(board), before);
  }
}

// Every text ends in "0 1" because the fifth field is read as plies: another number there would
// not come back in the same place. The case with f6 keeps its square since White's e5 pawn can
// take the pawn on f5.
TEST(FenWriting, WritesExactlyWhatWasRead) {
  const char* const fens[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      kiwipete,
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1",
      "4k3/8/8/8/8/8/8/4K3 b - - 0 1",
  };
  for (const char* fen : fens) EXPECT_EQ(FenUtility::CurrentFen(LoadedBoard(fen)), fen);
}

TEST(FenWriting, MovesShowInTheWrittenText) {
  struct Case {
    const char* fen;
    Move move;
    const char* after;
  };
  // After a double push the square behind the pawn is written even when no enemy pawn could take
  // there, on rank 3 after White's push and rank 6 after Black's. In the last case the rook's move
  // costs White's only right and raises the halfmove count to 1.
  const Case cases[] = {
      {FenUtility::startFen.data(), Move(Sq("e2"), Sq("e4"), Move::Flag::PawnTwoForward),
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", Move(Sq("d7"), Sq("d5"), Move::Flag::PawnTwoForward),
       "rnbqkbnr/ppp1pppp/8/3p4/8/8/PPPPPPPP/RNBQKBNR w KQkq d6 0 1"},
      {FenUtility::startFen.data(), Move(Sq("c2"), Sq("c4"), Move::Flag::PawnTwoForward),
       "rnbqkbnr/pppppppp/8/8/2P5/8/PP1PPPPP/RNBQKBNR b KQkq c3 0 1"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", Move(Sq("h1"), Sq("h2")), "4k3/8/8/8/8/8/7R/4K3 b - - 1 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    Board board = LoadedBoard(c.fen);
    board.MakeMove(c.move);
    EXPECT_EQ(FenUtility::CurrentFen(board), c.after);
  }
}

// Reading and writing are not symmetric here. The 7 becomes the ply count, the fifty-move counter
// stays 0, and the full move number written is 7 / 2 + 1 = 4 in whole numbers.
TEST(FenWriting, FifthFieldIsReadAsPliesAndWrittenAsFullMoves) {
  const Board board = LoadedBoard("4k3/8/8/8/8/8/8/4K3 w - - 7 1");
  EXPECT_EQ(board.plyCount, 7);
  EXPECT_EQ(board.fiftyMoveCounter, 0);
  EXPECT_EQ(FenUtility::CurrentFen(board), "4k3/8/8/8/8/8/8/4K3 w - - 0 4");
}

}  // namespace
