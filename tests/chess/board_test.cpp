// Board loading and the incremental make/unmake of each kind of move.
#include "chess/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "chess/piece.h"
#include "chess_test_support.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::Piece;
using ChessTest::BoardSnapshot;
using ChessTest::ListSquares;
using ChessTest::LoadedBoard;
using ChessTest::Sq;
using Flag = Move::Flag;

// Kings and rooks stand at home with all four rights and open lines between them, so castling and
// rook takes rook on h8 or a8 both work from this one position. The bishop's diagonal
// e4-d5-c6-b7-a8 is clear as well, which lets a piece other than a rook take on a corner.
constexpr const char* castlingFen = "r3k2r/8/8/8/4B3/8/8/R3K2R w KQkq - 0 1";

// Takes its argument by value, so the caller's vector keeps its order. Used where two lists must
// hold the same squares but their order is not part of what is tested.
std::vector<int> Sorted(std::vector<int> squares) {
  std::sort(squares.begin(), squares.end());
  return squares;
}

// The state word packs four castling bits at 0-3, the en passant file at 4-7, the captured piece
// type at 8-13 and the fifty-move count from bit 14 up. The six-bit mask cuts the count off; the
// type carries no colour.
int CapturedType(uint32_t gameState) { return static_cast<int>((gameState >> 8) & 0b111111); }
// The count is the topmost field, so the shift alone isolates it. It holds the counter as it stood
// before the move that wrote the word, one behind fiftyMoveCounter after a quiet move.
int FiftyBits(uint32_t gameState) { return static_cast<int>(gameState >> 14); }

// Squares count from a1 = 0 along each rank, so White's pawns are 8 to 15 and Black's 48 to 55.
// The lists are compared unsorted, which also fixes that loading fills them in ascending square
// order.
TEST(BoardLoading, StartPositionFillsListsKingsAndState) {
  Board board;
  board.LoadStartPosition();
  EXPECT_EQ(board.KingSquare, (std::array<int, 2>{Sq("e1"), Sq("e8")}));
  EXPECT_EQ(ListSquares(board.pawns[0]), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(ListSquares(board.pawns[1]), (std::vector<int>{48, 49, 50, 51, 52, 53, 54, 55}));
  EXPECT_EQ(ListSquares(board.knights[0]), (std::vector<int>{Sq("b1"), Sq("g1")}));
  EXPECT_EQ(ListSquares(board.bishops[1]), (std::vector<int>{Sq("c8"), Sq("f8")}));
  EXPECT_EQ(ListSquares(board.rooks[0]), (std::vector<int>{Sq("a1"), Sq("h1")}));
  EXPECT_EQ(ListSquares(board.queens[1]), (std::vector<int>{Sq("d8")}));
  EXPECT_EQ(board.Square[Sq("d1")], Piece::White | Piece::Queen);
  EXPECT_EQ(board.Square[Sq("e8")], Piece::Black | Piece::King);
  // 15 is 1 | 2 | 4 | 8: White kingside, White queenside, Black kingside, Black queenside. The en
  // passant, capture and count fields above those bits are zero.
  EXPECT_EQ(board.currentGameState, 15u);
  // The loaded state is itself the first history entry, so after n moves the history holds n + 1
  // entries.
  EXPECT_EQ(board.gameStateHistory, (std::vector<uint32_t>{15}));
  EXPECT_TRUE(board.RepetitionPositionHistory.empty());
  EXPECT_EQ(board.plyCount, 0);
  EXPECT_EQ(board.fiftyMoveCounter, 0);
  EXPECT_TRUE(board.WhiteToMove);
  EXPECT_EQ(board.ColourToMove, Piece::White);
  EXPECT_EQ(board.OpponentColour, Piece::Black);
  EXPECT_EQ(board.ColourToMoveIndex, Board::WhiteIndex);
}

// Addresses are compared, not contents: GetPieceList must hand out the board's own list, so that a
// change through either name is seen through the other.
TEST(BoardLoading, PieceListsAreAddressedByTypePlusColourTimesEight) {
  Board board;
  board.LoadStartPosition();
  EXPECT_EQ(&board.GetPieceList(Piece::Pawn, 1), &board.pawns[1]);
  EXPECT_EQ(&board.GetPieceList(Piece::Knight, 0), &board.knights[0]);
  EXPECT_EQ(&board.GetPieceList(Piece::Bishop, 1), &board.bishops[1]);
  EXPECT_EQ(&board.GetPieceList(Piece::Rook, 0), &board.rooks[0]);
  EXPECT_EQ(&board.GetPieceList(Piece::Queen, 1), &board.queens[1]);
  // These indexes are the type numbers 0, 1 and 4 for each colour, for instance 12 % 8 = 4 and 12
  // / 8 = 1. They have no list of pieces, yet asking for one must still give a valid empty list,
  // because BoardSnapshot walks all sixteen indexes.
  for (int index : {0, 1, 4, 8, 9, 12}) {
    EXPECT_EQ(board.GetPieceList(index % 8, index / 8).Count(), 0) << index;
    EXPECT_EQ(board.GetPieceList(index % 8, index / 8).Capacity(), 0) << index;
  }
}

// Plays `plies` moves picked by a fixed rule from the generated lists, so captures reorder the
// piece lists and the histories grow; returns the moves played.
std::vector<Move> PlayOn(Board& board, int plies, int pick, bool inSearch) {
  Chess::MoveGenerator generator;
  std::vector<Move> played;
  for (int ply = 0; ply < plies; ply++) {
    const Chess::MoveList moves = generator.GenerateMoves(board);
    // A position without legal moves ends the run early, and the modulo below would divide by
    // zero. Callers that need the full length must check the size of the result.
    if (moves.Count() == 0) break;
    // The choice depends only on the ply, on pick and on the order of the generated list. With
    // pick 7 and 20 moves, ply 3 takes index 21 % 20 = 1. Two boards that generate the same moves
    // in another order therefore drift apart and the difference shows.
    const Move move = moves[(ply * pick) % moves.Count()];
    board.MakeMove(move, inSearch);
    played.push_back(move);
  }
  return played;
}

TEST(BoardCopy, AMidGameCopyPlaysOnAndTakesBackExactlyAsTheOriginal) {
  Board original = LoadedBoard("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  const std::vector<Move> history = PlayOn(original, 24, 7, false);
  // Guards the rest of the test: a game that ended sooner would leave less history to copy.
  ASSERT_EQ(history.size(), 24u);
  const BoardSnapshot originalBefore(original);

  Board copy = original;
  EXPECT_EQ(BoardSnapshot(copy), originalBefore);
  EXPECT_EQ(Chess::FenUtility::CurrentFen(copy), Chess::FenUtility::CurrentFen(original));

  // The same moves from both boards, in search and played, with the same lists at every step.
  Board again = original;
  const std::vector<Move> onCopy = PlayOn(copy, 12, 5, true);
  const std::vector<Move> onOriginal = PlayOn(again, 12, 5, true);
  // BoardSnapshot sorts the piece lists, so it cannot see a copy whose generated moves come in
  // another order. Comparing the moves picked by index can.
  EXPECT_EQ(onCopy, onOriginal);
  EXPECT_EQ(BoardSnapshot(copy), BoardSnapshot(again));
  EXPECT_EQ(BoardSnapshot(original), originalBefore) << "playing on a copy changed the original";

  // Taking back every move, those made before the copy included, needs the copied histories.
  for (auto move = onCopy.rbegin(); move != onCopy.rend(); ++move) copy.UnmakeMove(*move, true);
  EXPECT_EQ(BoardSnapshot(copy), originalBefore);
  // These moves were played with inSearch false and are taken back the same way, while the twelve
  // above used true both times. The flag must match between make and unmake, since it decides
  // whether the repetition history is touched.
  for (auto move = history.rbegin(); move != history.rend(); ++move) copy.UnmakeMove(*move);
  // The written text includes the move counters, so this also shows that the ply and fifty-move
  // counts have come back to where the load left them.
  EXPECT_EQ(Chess::FenUtility::CurrentFen(copy), "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");

  // The target already holds a full position, so assignment has to replace filled lists and an
  // existing history, which the copy construction above does not exercise.
  Board assigned;
  assigned.LoadStartPosition();
  assigned = original;
  EXPECT_EQ(BoardSnapshot(assigned), originalBefore);
  Chess::MoveGenerator generator;
  EXPECT_EQ(ChessTest::MoveTexts(generator.GenerateMoves(assigned)), ChessTest::MoveTexts(generator.GenerateMoves(original)));
}

TEST(MakeMove, DoublePushSetsTheEnPassantFileAndResetsTheFiftyMoveCount) {
  Board board;
  board.LoadStartPosition();
  board.MakeMove(Move(Sq("e2"), Sq("e4"), Flag::PawnTwoForward));
  // Files count from 1, so e is 5, and 0 is left to mean that no en passant is possible.
  EXPECT_EQ(board.EnPassantFile(), 5);
  EXPECT_EQ(board.CastlingRights(), 15);
  EXPECT_EQ(FiftyBits(board.currentGameState), 0);
  // The whole word is 15 + 80 = 95, which also proves that the captured type and the count are
  // zero.
  EXPECT_EQ(board.currentGameState, 15u | 5u << 4);
  EXPECT_EQ(board.fiftyMoveCounter, 0);
  EXPECT_TRUE(board.RepetitionPositionHistory.empty());
  EXPECT_FALSE(board.WhiteToMove);
  EXPECT_EQ(board.ColourToMove, Piece::Black);
  EXPECT_EQ(board.ColourToMoveIndex, Board::BlackIndex);
  EXPECT_EQ(board.plyCount, 1);
  EXPECT_EQ(board.gameStateHistory.size(), 2u);
}

// Knights go out and back, so four quiet moves return to the starting arrangement with the same
// side to move and the same rights.
TEST(MakeMove, ReversibleMovesFeedTheRepetitionHistory) {
  Board board;
  board.LoadStartPosition();
  const uint64_t startKey = board.ZobristKey;
  board.MakeMove(Move(Sq("g1"), Sq("f3")));
  // The key recorded is that of the position after the move, not of the one it left.
  EXPECT_EQ(board.RepetitionPositionHistory, (std::vector<uint64_t>{board.ZobristKey}));
  EXPECT_EQ(board.fiftyMoveCounter, 1);
  board.MakeMove(Move(Sq("g8"), Sq("f6")));
  // Two moves have been made, but the word written by the second holds the count from before it,
  // which is 1.
  EXPECT_EQ(FiftyBits(board.currentGameState), 1);
  board.MakeMove(Move(Sq("f3"), Sq("g1")));
  board.MakeMove(Move(Sq("f6"), Sq("g8")));
  // The key depends on the position alone: the ply and the fifty-move count have both grown by
  // four and must not enter it.
  EXPECT_EQ(board.ZobristKey, startKey);
  EXPECT_EQ(board.fiftyMoveCounter, 4);
  // The loaded position is not recorded, so the start position is there once, not twice.
  EXPECT_EQ(board.RepetitionPositionHistory.size(), 4u);
  EXPECT_EQ(std::count(board.RepetitionPositionHistory.begin(), board.RepetitionPositionHistory.end(), startKey), 1);
}

// The king's move carries the Castling flag, and from it the board has to move the rook as well.
// White's castling leaves Black's bits 4 | 8 = 12, Black's leaves White's 1 | 2 = 3.
TEST(MakeMove, CastlingMovesTheRookAndEndsTheMoversRights) {
  struct Case {
    const char* fen;
    int kingFrom, kingTo, rookFrom, rookTo;
    int rightsAfter;
  };
  const Case cases[] = {
      {castlingFen, Sq("e1"), Sq("g1"), Sq("h1"), Sq("f1"), 4 | 8},
      {castlingFen, Sq("e1"), Sq("c1"), Sq("a1"), Sq("d1"), 4 | 8},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", Sq("e8"), Sq("g8"), Sq("h8"), Sq("f8"), 1 | 2},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", Sq("e8"), Sq("c8"), Sq("a8"), Sq("d8"), 1 | 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kingTo);
    Board board = LoadedBoard(c.fen);
    const BoardSnapshot before(board);
    // Read before the move, because MakeMove hands the turn over and ColourToMoveIndex would then
    // name the other side.
    const int us = board.ColourToMoveIndex;
    const Move castle(c.kingFrom, c.kingTo, Flag::Castling);
    board.MakeMove(castle);
    EXPECT_EQ(board.Square[c.kingTo], Piece::King | (us == 0 ? Piece::White : Piece::Black));
    EXPECT_EQ(board.Square[c.rookTo], Piece::Rook | (us == 0 ? Piece::White : Piece::Black));
    EXPECT_EQ(board.Square[c.rookFrom], Piece::None);
    EXPECT_EQ(board.Square[c.kingFrom], Piece::None);
    EXPECT_EQ(board.KingSquare[us], c.kingTo);
    // The square array and the rook list are two records of the same piece, so both are checked.
    // The list is searched rather than compared whole, which leaves its order open.
    const std::vector<int> rooks = ListSquares(board.rooks[us]);
    EXPECT_NE(std::find(rooks.begin(), rooks.end(), c.rookTo), rooks.end());
    EXPECT_EQ(std::find(rooks.begin(), rooks.end(), c.rookFrom), rooks.end());
    EXPECT_EQ(board.CastlingRights(), c.rightsAfter);
    // Writing the position out and loading it again gives a key built independently of the moves
    // played. A term missed or applied twice by the incremental update would make the two differ.
    EXPECT_EQ(board.ZobristKey, LoadedBoard(Chess::FenUtility::CurrentFen(board)).ZobristKey);
    board.UnmakeMove(castle);
    EXPECT_EQ(BoardSnapshot(board), before);
  }
}

// Each case starts with all four rights and names those left. Rook h1 takes h8 loses one right on
// each side: 15 & ~1 & ~4 = 10.
TEST(MakeMove, CastlingRightsEndWhenARookOrKingLeavesOrACornerIsTaken) {
  struct Case {
    const char* fen;
    const char* from;
    const char* to;
    int rightsAfter;
  };
  const Case cases[] = {
      {castlingFen, "h1", "h2", 15 & ~1},
      {castlingFen, "a1", "a2", 15 & ~2},
      {castlingFen, "e1", "d1", 4 | 8},
      {castlingFen, "h1", "h8", 15 & ~1 & ~4},  // the rook leaves its corner and takes the other one
      {castlingFen, "a1", "a8", 15 & ~2 & ~8},
      {castlingFen, "e4", "a8", 15 & ~8},  // any piece capturing on a corner ends that right
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "h8", "h7", 15 & ~4},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "a8", "a1", 15 & ~8 & ~2},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "f8", 1 | 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + "-" + c.to);
    Board board = LoadedBoard(c.fen);
    const BoardSnapshot before(board);
    // No flag is given: none of these moves castles, promotes or takes en passant, and the rights
    // must follow from the two squares alone.
    const Move move(Sq(c.from), Sq(c.to));
    board.MakeMove(move);
    EXPECT_EQ(board.CastlingRights(), c.rightsAfter);
    EXPECT_EQ(board.ZobristKey, LoadedBoard(Chess::FenUtility::CurrentFen(board)).ZobristKey);
    board.UnmakeMove(move);
    EXPECT_EQ(BoardSnapshot(board), before);
  }
}

// One move changes four things at once: a pawn leaves its list, a queen enters hers, a rook is
// taken and Black's last right goes with it. Undo has to reverse all of them.
TEST(MakeMove, PromotionWithCaptureAndItsUndo) {
  Board board = LoadedBoard("r3k3/1P6/8/8/8/8/8/4K3 w q - 0 1");
  const BoardSnapshot before(board);
  const Move promotion(Sq("b7"), Sq("a8"), Flag::PromoteToQueen);
  board.MakeMove(promotion);
  EXPECT_EQ(board.Square[Sq("a8")], Piece::White | Piece::Queen);
  EXPECT_EQ(board.Square[Sq("b7")], Piece::None);
  EXPECT_EQ(ListSquares(board.queens[0]), (std::vector<int>{Sq("a8")}));
  EXPECT_TRUE(ListSquares(board.pawns[0]).empty());
  EXPECT_TRUE(ListSquares(board.rooks[1]).empty());
  EXPECT_EQ(board.CastlingRights(), 0);
  // The square a8 now holds the queen, so the captured type in the state word is what still tells
  // that a rook stood there.
  EXPECT_EQ(CapturedType(board.currentGameState), Piece::Rook);
  EXPECT_EQ(board.ZobristKey, LoadedBoard(Chess::FenUtility::CurrentFen(board)).ZobristKey);

  board.UnmakeMove(promotion);
  EXPECT_EQ(BoardSnapshot(board), before);
  // The piece that returns to b7 must be a pawn, not the queen that is standing on a8 when the
  // undo begins.
  EXPECT_EQ(board.Square[Sq("b7")], Piece::White | Piece::Pawn);
  EXPECT_EQ(board.Square[Sq("a8")], Piece::Black | Piece::Rook);
  EXPECT_TRUE(ListSquares(board.queens[0]).empty());
}

// Black promotes here, on the first rank, which complements the white promotion on the eighth in
// the previous test.
TEST(MakeMove, EveryPromotionPieceLandsInItsOwnList) {
  const struct {
    int flag;
    int type;
  } cases[] = {{Flag::PromoteToQueen, Piece::Queen},
               {Flag::PromoteToKnight, Piece::Knight},
               {Flag::PromoteToRook, Piece::Rook},
               {Flag::PromoteToBishop, Piece::Bishop}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    Board board = LoadedBoard("4k3/8/8/8/8/8/1p6/4K3 b - - 0 1");
    board.MakeMove(Move(Sq("b2"), Sq("b1"), c.flag));
    EXPECT_EQ(board.Square[Sq("b1")], Piece::Black | c.type);
    // The list must hold exactly the new piece, so it catches both a missing entry and a pawn
    // counted twice.
    EXPECT_EQ(ListSquares(board.GetPieceList(c.type, Board::BlackIndex)), (std::vector<int>{Sq("b1")}));
    EXPECT_TRUE(ListSquares(board.pawns[1]).empty());
  }
}

TEST(MakeMove, EnPassantRemovesThePassedPawnAndUndoPutsItBack) {
  Board board = LoadedBoard("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1");
  // The double push is played rather than loaded, so the en passant file comes from MakeMove. The
  // snapshot is taken after it and includes file 4, which undoing the capture must bring back.
  board.MakeMove(Move(Sq("d7"), Sq("d5"), Flag::PawnTwoForward));
  const BoardSnapshot before(board);
  const Move capture(Sq("e5"), Sq("d6"), Flag::EnPassantCapture);
  board.MakeMove(capture);
  // The taken pawn is not on the target square: the capture lands on d6 = 43, and the pawn
  // disappears from d5 = 35, one rank behind for White.
  EXPECT_EQ(board.Square[Sq("d5")], Piece::None);
  EXPECT_EQ(board.Square[Sq("d6")], Piece::White | Piece::Pawn);
  EXPECT_TRUE(ListSquares(board.pawns[1]).empty());
  EXPECT_EQ(ListSquares(board.pawns[0]), (std::vector<int>{Sq("d6")}));
  EXPECT_EQ(CapturedType(board.currentGameState), Piece::Pawn);
  EXPECT_EQ(board.EnPassantFile(), 0);
  EXPECT_EQ(board.ZobristKey, LoadedBoard(Chess::FenUtility::CurrentFen(board)).ZobristKey);

  board.UnmakeMove(capture);
  EXPECT_EQ(BoardSnapshot(board), before);
  EXPECT_EQ(board.Square[Sq("d5")], Piece::Black | Piece::Pawn);
  EXPECT_EQ(board.Square[Sq("d6")], Piece::None);
}

// Two reversible moves first, so that there is a count and a history to protect.
Board BoardAfterTwoKingMoves() {
  // The d-file is open from the rook to the pawn on d5, so both tests that use this board can play
  // d1xd5 as a capture.
  Board board = LoadedBoard("4k3/8/8/3p4/8/8/8/3RK3 w - - 0 1");
  board.MakeMove(Move(Sq("e1"), Sq("f1")));
  board.MakeMove(Move(Sq("e8"), Sq("f8")));
  return board;
}

TEST(MakeMove, MovesInSearchSkipTheFiftyMoveAndRepetitionBookkeeping) {
  Board board = BoardAfterTwoKingMoves();
  ASSERT_EQ(board.fiftyMoveCounter, 2);
  const std::vector<uint64_t> history = board.RepetitionPositionHistory;
  ASSERT_EQ(history.size(), 2u);

  const Move capture(Sq("d1"), Sq("d5"));
  board.MakeMove(capture, true);
  // A played capture would reset the counter, but in search it simply goes from 2 to 3 and the
  // repetition history stays as it was. Undo brings back 2.
  EXPECT_EQ(board.fiftyMoveCounter, 3);
  EXPECT_EQ(board.RepetitionPositionHistory, history);
  EXPECT_EQ(FiftyBits(board.currentGameState), 2);
  board.UnmakeMove(capture, true);
  EXPECT_EQ(board.fiftyMoveCounter, 2);
  EXPECT_EQ(board.RepetitionPositionHistory, history);
}

TEST(MakeMove, PlayedCaptureResetsTheCountWhichUndoRestores) {
  Board board = BoardAfterTwoKingMoves();
  const Move capture(Sq("d1"), Sq("d5"));
  board.MakeMove(capture);
  EXPECT_EQ(board.fiftyMoveCounter, 0);
  EXPECT_TRUE(board.RepetitionPositionHistory.empty());
  board.UnmakeMove(capture);
  // The capture set the counter to zero, so the 2 can only come back from what the move saved.
  EXPECT_EQ(board.fiftyMoveCounter, 2);
}

TEST(UnmakeMove, WithNoMoveMadeThrowsAndChangesNothing) {
  Board board;
  board.LoadStartPosition();
  const BoardSnapshot loaded(board);
  // The single history entry belongs to the loaded position and is not a move that can be taken
  // back. The throw must come before the board is altered, as the snapshot confirms.
  EXPECT_THROW(board.UnmakeMove(Move(Sq("e2"), Sq("e4"), Flag::PawnTwoForward)), std::logic_error);
  EXPECT_EQ(BoardSnapshot(board), loaded);

  const Move move(Sq("g1"), Sq("f3"));
  board.MakeMove(move);
  board.UnmakeMove(move);
  EXPECT_THROW(board.UnmakeMove(move), std::logic_error);
  EXPECT_EQ(BoardSnapshot(board), loaded);

  Board neverLoaded;
  // The search flag must not bypass the check, and a board that was never loaded is refused like
  // one with no moves.
  EXPECT_THROW(neverLoaded.UnmakeMove(move, true), std::logic_error);
}

// Make/unmake trust a loaded position to have one king per side and none to capture; the board
// refuses anything else itself, so no caller can skip the check, and keeps what it held.
TEST(BoardLoading, RefusesUnplayablePositionsAndKeepsTheOldOne) {
  const char* refused[] = {
      "2N5/8/1Q6/6B1/4R3/p1k5/3R4/p4r2 b q - 0 1",  // no white king: moves wrote past the piece lists
      "4k3/8/8/8/8/8/8/4R1K1 w - - 0 1",            // Black in check with White to move: Rxe8 takes a king
      "4k3/8/8/8/8/8/8/4KK2 w - - 0 1",             // two white kings
      "4k3/8/8/8/8/8/8/P3K3 w - - 0 1",             // a pawn on the first rank
      "4k3/8/8/8/8/8/8/R3K3 w K - 0 1",             // a castling right without its rook
      "8/8/8/8/8/8/3kK3/8 w - - 0 1",               // kings side by side
  };
  for (const char* fen : refused) {
    // A fresh board for each text, so that damage from one refused load cannot hide or cause a
    // failure in the next.
    Board board = LoadedBoard("7k/8/8/8/8/8/8/K7 w - - 0 1");
    const BoardSnapshot before(board);
    EXPECT_THROW(board.LoadPosition(fen), Chess::FenError) << fen;
    EXPECT_EQ(BoardSnapshot(board), before) << fen;
  }
}

TEST(BoardLoading, AnEnPassantFileNoPawnCanUseIsIgnored) {
  // White's pawn on e5 could take on d6, but no black pawn stands on d5 to be taken, so the field
  // is dropped on loading.
  const Board board = LoadedBoard("4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1");
  EXPECT_EQ(Chess::FenUtility::CurrentFen(board), "4k3/8/8/4P3/8/8/8/4K3 w - - 0 1");
  // Shifting by four drops the castling bits. Nothing has been captured and the count is zero, so
  // what remains is the file alone: d = 4.
  EXPECT_EQ(LoadedBoard("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1").currentGameState >> 4, 4u) << "a usable file is kept";
}

TEST(MakeMove, PromotingIntoAFullListKeepsTheListsSound) {
  // Nine knights beside a pawn is the most a position may be loaded with; the pawn makes a tenth.
  Board board = LoadedBoard("7k/1P6/8/8/8/8/NNNNNNN1/NN2K3 w - - 0 1");
  const Move promotion(Sq("b7"), Sq("b8"), Flag::PromoteToKnight);
  board.MakeMove(promotion);
  // Black's king move only passes the turn, so that White can then move a knight while its list
  // holds ten.
  board.MakeMove(Move(Sq("h8"), Sq("g8")));
  const Move knightMove(Sq("a1"), Sq("b3"));
  board.MakeMove(knightMove);

  std::vector<int> expected = {Sq("b1"), Sq("b3"), Sq("b8")};
  // Seven knights still fill a2 to g2. With b1, b3 and b8 that makes ten, and a1 must be gone.
  for (int square = Sq("a2"); square <= Sq("g2"); square++) expected.push_back(square);
  EXPECT_EQ(Sorted(ListSquares(board.knights[0])), Sorted(expected));
  // The map must be the exact inverse of the list: the square in each slot leads back to that
  // slot. Comparing squares alone would not notice a stale map entry.
  for (int slot = 0; slot < board.knights[0].Count(); slot++)
    EXPECT_EQ(board.knights[0].map[board.knights[0][slot]], slot);
}

}  // namespace
