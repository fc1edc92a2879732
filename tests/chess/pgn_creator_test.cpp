// Writing standard algebraic notation and PGN movetext.
#include "chess/pgn_creator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/move_generator.h"
#include "chess/long_algebraic.h"
#include "chess/pgn_loader.h"
#include "chess_test_support.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::PGNCreator;
using ChessTest::BoardSnapshot;
using ChessTest::LoadedBoard;
using ChessTest::Sq;
using Flag = Move::Flag;

using ChessTest::startFen;
// Three queens reach e1: h1 along the rank, e4 down the file, h4 on the diagonal.
constexpr const char* threeQueensFen = "1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1";

TEST(Notation, MovesInTheirPositions) {
  struct Case {
    const char* fen;
    Move move;
    const char* san;
  };
  // When two pieces of a kind reach the square, the file is preferred: knights on b1 and f3 give
  // Nbd2 and Nfd2. Rooks on a1 and a5 share the file, so the rank is written, as in R1a3. A pawn
  // capture names its file even when no other pawn could take.
  const Case cases[] = {
      {startFen, Move(Sq("g1"), Sq("f3")), "Nf3"},
      {startFen, Move(Sq("e2"), Sq("e4"), Flag::PawnTwoForward), "e4"},
      {startFen, Move(Sq("b1"), Sq("c3")), "Nc3"},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", Move(Sq("b1"), Sq("d2")), "Nbd2"},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", Move(Sq("f3"), Sq("d2")), "Nfd2"},
      {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", Move(Sq("a1"), Sq("a3")), "R1a3"},
      {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", Move(Sq("a5"), Sq("a3")), "R5a3"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", Move(Sq("e4"), Sq("d5")), "exd5"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", Move(Sq("e5"), Sq("d6"), Flag::EnPassantCapture), "exd6"},
      {"3r4/4Pk2/8/8/8/8/8/4K3 w - - 0 1", Move(Sq("e7"), Sq("d8"), Flag::PromoteToKnight), "exd8=N+"},
      {"3r4/4Pk2/8/8/8/8/8/4K3 w - - 0 1", Move(Sq("e7"), Sq("e8"), Flag::PromoteToRook), "e8=R"},
      {"k7/4P3/1K6/8/8/8/8/8 w - - 0 1", Move(Sq("e7"), Sq("e8"), Flag::PromoteToQueen), "e8=Q#"},
      {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2", Move(Sq("d8"), Sq("h4")), "Qh4#"},
      {"4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", Move(Sq("e1"), Sq("e2")), "Kxe2"},
      // Castling carries no check sign even when the rook gives check.
      {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", Move(Sq("e1"), Sq("g1"), Flag::Castling), "O-O"},
      {"3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", Move(Sq("e1"), Sq("c1"), Flag::Castling), "O-O-O"},
      {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", Move(Sq("e8"), Sq("c8"), Flag::Castling), "O-O-O"},
      // With three queens on one square's lines, the file or rank alone may name two of them.
      {threeQueensFen, Move(Sq("h4"), Sq("e1")), "Qh4e1"},
      {threeQueensFen, Move(Sq("h1"), Sq("e1")), "Q1e1"},
      {threeQueensFen, Move(Sq("e4"), Sq("e1")), "Qee1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.san);
    // The move must carry its right flag. The text of a promotion comes from it: e7 to e8 with the
    // rook flag is written e8=R.
    EXPECT_EQ(PGNCreator::NotationFromMove(c.fen, c.move), c.san);
  }
}

// Writing a move needs a trial on the board to learn whether it gives check or mate, and the
// caller's board has to survive that.
TEST(Notation, TrialMoveLeavesTheBoardAsItWas) {
  Board board = LoadedBoard("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  // Playing a king move first means the board is no longer freshly loaded: it has a move behind it
  // and White has lost its castling rights.
  board.MakeMove(Move(Sq("e1"), Sq("f1")));
  const BoardSnapshot before(board);
  Chess::MoveGenerator generator;
  for (Move move : generator.GenerateMoves(board)) {
    PGNCreator::NotationFromMove(board, move);
    // Stops at the first difference, since later moves would be tried on a board that is already
    // wrong.
    ASSERT_EQ(BoardSnapshot(board), before) << move.Name();
  }
}

// Text that is too short fails here: if all three queens' moves to e1 were written Qe1, one text
// could not give back three different moves. With the four knights, c1 and c3 both reach a2 and
// need the rank, while a1 and c1 both reach b3 and need the file.
TEST(Notation, EveryWrittenMoveReadsBackAsItself) {
  const char* const fens[] = {
      threeQueensFen,
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
      "4k3/8/8/8/8/N1N5/8/N1N1K3 w - - 0 1",  // four knights around b2 and b3
  };
  for (const char* fen : fens) {
    Board board = LoadedBoard(fen);
    Chess::MoveGenerator generator;
    for (Move move : generator.GenerateMoves(board)) {
      const std::string san = PGNCreator::NotationFromMove(board, move);
      EXPECT_EQ(Chess::PGNLoader::MoveFromAlgebraic(board, san), move) << fen << " " << san;
    }
  }
}

// Pawns have no letter in the notation, so their symbol is empty. The number 4 stands for none of
// the lettered pieces and gives the empty string too, not an error.
TEST(Notation, PieceLetters) {
  EXPECT_EQ(PGNCreator::GetSymbolFromPieceType(Chess::Piece::King), "K");
  EXPECT_EQ(PGNCreator::GetSymbolFromPieceType(Chess::Piece::Pawn), "");
  EXPECT_EQ(PGNCreator::GetSymbolFromPieceType(Chess::Piece::Knight), "N");
  EXPECT_EQ(PGNCreator::GetSymbolFromPieceType(Chess::Piece::Bishop), "B");
  EXPECT_EQ(PGNCreator::GetSymbolFromPieceType(Chess::Piece::Rook), "R");
  EXPECT_EQ(PGNCreator::GetSymbolFromPieceType(Chess::Piece::Queen), "Q");
  EXPECT_EQ(PGNCreator::GetSymbolFromPieceType(4), "");
}

// Every move is followed by a space, the last one included, and no moves give an empty text. The
// mate sign in the last check is worked out from the position, as the text that was read had none.
TEST(Pgn, MovetextFromTheStartPosition) {
  EXPECT_EQ(PGNCreator::CreatePGN({}), "");
  EXPECT_EQ(PGNCreator::CreatePGN({Move(Sq("e2"), Sq("e4"), Flag::PawnTwoForward),
                                   Move(Sq("e7"), Sq("e5"), Flag::PawnTwoForward), Move(Sq("g1"), Sq("f3"))}),
            "1. e4 e5 2. Nf3 ");
  EXPECT_EQ(PGNCreator::CreatePGN(Chess::PGNLoader::MovesFromPGN("1. f3 e5 2. g4 Qh4")), "1. f3 e5 2. g4 Qh4# ");
}

// A line from a puzzle's position: numbers follow the position's own move number, and a line black
// starts carries its number on the first move only.
TEST(Pgn, LineNotationFromAPosition) {
  using Chess::NumberedNotation;
  // Plays the line on a board of its own, because each long algebraic text must be read in the
  // position where it is played. The notation is then made from the starting position and the
  // whole list.
  auto written = [](const std::string& fen, const std::vector<std::string>& uci) {
    Board board = LoadedBoard(fen);
    std::vector<Move> moves;
    for (const std::string& text : uci) {
      moves.push_back(Chess::FromLongAlgebraic(board, text));
      board.MakeMove(moves.back());
    }
    std::string line;
    for (const NumberedNotation& move : PGNCreator::LineNotation(fen, moves)) {
      // Number 0 means that no number is written, as for Black's reply to a numbered white move.
      if (move.number != 0) line += std::to_string(move.number) + (move.blackMove ? "..." : ".");
      line += move.san + " ";
    }
    return line;
  };
  EXPECT_EQ(written("8/8/6k1/R7/8/8/8/1R5K w - - 0 1", {"b1b6", "g6f7", "a5a7", "f7e8", "b6b8"}),
            "1.Rb6+ Kf7 2.Ra7+ Ke8 3.Rb8# ");
  // Black starts, so the first move gets "1..." and White's next one "2.", while Black's second
  // move has no number.
  EXPECT_EQ(written("rnbqkbnr/pppppppp/8/8/8/5P2/PPPPP1PP/RNBQKBNR b KQkq - 0 1", {"e7e5", "g2g4", "d8h4"}),
            "1...e5 2.g4 Qh4# ");
  // The move number comes from the last field of the position, here 12.
  EXPECT_EQ(written("8/8/6k1/R7/8/8/8/1R5K w - - 0 12", {"b1b6"}), "12.Rb6+ ");
  EXPECT_TRUE(PGNCreator::LineNotation(startFen, {}).empty());
}

}  // namespace
