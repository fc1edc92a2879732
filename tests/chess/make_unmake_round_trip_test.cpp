// Every legal move of a few rich positions, made and taken back, one and two levels deep.
#include <gtest/gtest.h>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "chess/zobrist.h"
#include "chess_test_support.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::MoveGenerator;
using Chess::MoveList;
using ChessTest::BoardSnapshot;
using ChessTest::LoadedBoard;
using ChessTest::MoveText;

// Between them: castling both ways for both sides, quiet and capturing promotions, en passant
// for either colour, checks and pins.
const char* const richPositions[] = {
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R b KQkq a3 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
};

// The incremental key must equal the key of the same position loaded afresh, except that a
// double push leaves the file-0 number in the incremental key (the from-scratch key carries it
// only while no file is set).
uint64_t ExpectedIncrementalKey(const Board& board) {
  const uint64_t fromScratch = LoadedBoard(Chess::FenUtility::CurrentFen(board)).ZobristKey;
  return board.EnPassantFile() == 0 ? fromScratch : fromScratch ^ Chess::Zobrist::enPassantFile[0];
}

// A position loaded with an en-passant file starts without the file-0 number, and no move puts it
// back: every key reached from it differs from the usual incremental key by that number.
uint64_t KeyCorrectionForLoadedEnPassant(const Board& loaded) {
  return loaded.EnPassantFile() == 0 ? 0 : Chess::Zobrist::enPassantFile[0];
}

class RoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, EveryMoveTakenBackRestoresEveryField) {
  for (const bool inSearch : {true, false}) {
    SCOPED_TRACE(inSearch ? "in search" : "played");
    Board board = LoadedBoard(GetParam());
    const BoardSnapshot loaded(board);
    const uint64_t loadCorrection = KeyCorrectionForLoadedEnPassant(board);
    MoveGenerator generator;
    const MoveList moves = generator.GenerateMoves(board);
    ASSERT_FALSE(moves.Empty());
    for (const Move move : moves) {
      SCOPED_TRACE(MoveText(move));
      board.MakeMove(move, inSearch);
      EXPECT_EQ(board.ZobristKey ^ loadCorrection, ExpectedIncrementalKey(board));
      EXPECT_EQ(board.gameStateHistory.back(), board.currentGameState);
      EXPECT_EQ(board.colourBitboards, ChessTest::ColourBitboardsOf(board.Square));
      board.UnmakeMove(move, inSearch);
      EXPECT_EQ(BoardSnapshot(board), loaded);
    }
  }
}

TEST_P(RoundTrip, NestedPairsRestoreEveryFieldAtBothLevels) {
  Board board = LoadedBoard(GetParam());
  const BoardSnapshot loaded(board);
  const uint64_t loadCorrection = KeyCorrectionForLoadedEnPassant(board);
  MoveGenerator generator;
  const MoveList firstMoves = generator.GenerateMoves(board);
  for (const Move first : firstMoves) {
    SCOPED_TRACE(MoveText(first));
    board.MakeMove(first, true);
    const BoardSnapshot afterFirst(board);
    const MoveList replies = generator.GenerateMoves(board);
    for (const Move reply : replies) {
      SCOPED_TRACE(MoveText(reply));
      board.MakeMove(reply, true);
      EXPECT_EQ(board.ZobristKey ^ loadCorrection, ExpectedIncrementalKey(board));
      EXPECT_EQ(board.gameStateHistory.size(), 3u);
      EXPECT_EQ(board.plyCount, loaded.plyCount + 2);
      board.UnmakeMove(reply, true);
      ASSERT_EQ(BoardSnapshot(board), afterFirst);
    }
    board.UnmakeMove(first, true);
    ASSERT_EQ(BoardSnapshot(board), loaded);
  }
}

INSTANTIATE_TEST_SUITE_P(RichPositions, RoundTrip, testing::ValuesIn(richPositions));

}  // namespace
