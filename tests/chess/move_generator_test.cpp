// Legal moves, in the fixed order the search's tie-breaking relies on.
#include "chess/move_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/pgn_loader.h"
#include "chess_test_support.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::MoveGenerator;
using Chess::MoveList;
using ChessTest::Contains;
using ChessTest::LoadedBoard;
using ChessTest::MoveTexts;
using Texts = std::vector<std::string>;

// Each call loads its own board and generator, so no promotion setting or check state carries over
// from one call to the next.
Texts Generate(std::string_view fen, bool includeQuietMoves = true) {
  Board board = LoadedBoard(fen);
  MoveGenerator generator;
  return MoveTexts(generator.GenerateMoves(board, includeQuietMoves));
}

// The texts begin with the start square, as in "e1-g1", so comparing two characters is enough. The
// order of the input is kept, which lets callers check the order of one piece's moves.
Texts MovesFrom(const Texts& moves, std::string_view square) {
  Texts from;
  for (const std::string& move : moves)
    if (move.compare(0, 2, square) == 0) from.push_back(move);
  return from;
}

// The list is 4 knight moves followed by 16 pawn moves. The attack map expected at the end is bits
// 40 to 47, the sixth rank, which is what Black's pawns on the seventh attack.
TEST(MoveGenerator, StartPositionOrderIsKnightsInListOrderThenEachPawnsPushes) {
  Board board;
  board.LoadStartPosition();
  MoveGenerator generator;
  const MoveList moves = generator.GenerateMoves(board);
  EXPECT_EQ(MoveTexts(moves), (Texts{"b1-a3", "b1-c3", "g1-f3", "g1-h3", "a2-a3", "a2-a4", "b2-b3", "b2-b4",
                                     "c2-c3", "c2-c4", "d2-d3", "d2-d4", "e2-e3", "e2-e4", "f2-f3", "f2-f4",
                                     "g2-g3", "g2-g4", "h2-h3", "h2-h4"}));
  // Index 5 is a2-a4: four knight moves, then a2-a3 at index 4. The text of a move does not show
  // this flag, so the list comparison above cannot catch a wrong one.
  EXPECT_EQ(moves[5].MoveFlag(), Move::Flag::PawnTwoForward);
  EXPECT_FALSE(generator.InCheck());
  // The ordering of the search reads the pawn attacks of the latest generation.
  EXPECT_EQ(generator.opponentPawnAttackMap, uint64_t{0xFF} << 40);
}

// Whole lists are compared, so a missing move, an extra one or two in swapped order each fail.
TEST(MoveGenerator, PositionsWithAnExactMoveList) {
  struct Case {
    const char* what;
    const char* fen;
    Texts moves;
  };
  // King steps come in one fixed order of directions: up, down, left, right, up-left, down-right,
  // up-right, down-left. That is why f3 comes before d3 for the king on e4. In that case e3 is
  // missing because the rook on e5 sees through the square the king leaves. In the last case e3xf4
  // would open the e-file to the rook on e8, while e3-e4 keeps it closed.
  const Case cases[] = {
      {"double check: only the king moves, the rook may not take the knight",
       "4r2k/8/8/8/8/R2n4/8/4K3 w - - 0 1", {"e1-d1", "e1-f1", "e1-d2"}},
      {"pinned knight stays, pinned bishop moves along the pin up to the pinner",
       "4r2k/8/8/8/1b6/8/3BN3/4K3 w - - 0 1", {"e1-d1", "e1-f1", "e1-f2", "d2-c3", "d2-b4"}},
      {"in check the king takes the checker but does not step back along its ray",
       "4k3/8/8/4r3/4K3/8/8/8 w - - 0 1", {"e4-e5", "e4-d4", "e4-f4", "e4-f3", "e4-d3"}},
      {"a pinned pawn pushes along the pin but does not capture off it", "4r2k/8/8/8/5b2/4P3/3P4/4K3 w - - 0 1",
       {"e1-e2", "e1-d1", "e1-f1", "e1-f2", "d2-d3", "d2-d4", "e3-e4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Generate(c.fen), c.moves);
  }
}

// A castling move stands directly behind the one-square step to the same side: e1-d1, e1-c1, then
// e1-f1, e1-g1. The king may not start on, cross or land on an attacked square. On the queenside
// b1 must be empty but may be attacked, since only the rook crosses it.
TEST(MoveGenerator, CastlingFollowsTheKingsStepAndNeedsSafeSquares) {
  struct Case {
    const char* what;
    const char* fen;
    Texts kingMoves;
  };
  // Directions are not mirrored for Black, so its last two steps are f7 and then d7, while White's
  // are d2 and then f2. With f1 attacked along the file, f2 is lost as well as both f1 and the
  // castling across it.
  const Case cases[] = {
      {"both ways free", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
       {"e1-e2", "e1-d1", "e1-c1", "e1-f1", "e1-g1", "e1-d2", "e1-f2"}},
      {"g1 attacked: the step to f1 only", "4k1r1/8/8/8/8/8/8/4K2R w K - 0 1",
       {"e1-e2", "e1-d1", "e1-f1", "e1-d2", "e1-f2"}},
      {"f1 attacked: neither", "4kr2/8/8/8/8/8/8/4K2R w K - 0 1", {"e1-e2", "e1-d1", "e1-d2"}},
      {"b1 attacked does not matter", "1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1",
       {"e1-e2", "e1-d1", "e1-c1", "e1-f1", "e1-d2", "e1-f2"}},
      {"c1 attacked", "2r1k3/8/8/8/8/8/8/R3K3 w Q - 0 1", {"e1-e2", "e1-d1", "e1-f1", "e1-d2", "e1-f2"}},
      {"b1 occupied", "4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", {"e1-e2", "e1-d1", "e1-f1", "e1-d2", "e1-f2"}},
      {"in check", "4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", {"e1-d1", "e1-f1", "e1-d2", "e1-f2"}},
      {"no rights", "4k3/8/8/8/8/8/8/R3K2R w - - 0 1", {"e1-e2", "e1-d1", "e1-f1", "e1-d2", "e1-f2"}},
      {"black, both ways", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1",
       {"e8-e7", "e8-d8", "e8-c8", "e8-f8", "e8-g8", "e8-f7", "e8-d7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Texts moves = Generate(c.fen);
    // The first expected move also tells which square the king stands on, so no case may have an
    // empty list. Rook moves are filtered out and do not matter here.
    EXPECT_EQ(MovesFrom(moves, c.kingMoves[0].substr(0, 2)), c.kingMoves);
  }
}

TEST(MoveGenerator, CastlingNeedsKingAndRookOnTheirSquares) {
  // Rights without the pieces they stand for would make pieces appear: the board refuses them.
  struct Case {
    const char* what;
    const char* fen;
    const char* castle;
  };
  // One unfounded right is enough to refuse the position: the first case still has a good king and
  // queenside rook.
  const Case cases[] = {
      {"kingside rook missing", "4k3/8/8/8/8/8/8/R3K3 w KQ - 0 1", "e1-g1"},
      {"queenside rook missing", "4k3/8/8/8/8/8/8/4K2R w KQ - 0 1", "e1-c1"},
      {"a knight on the rook's corner", "4k3/8/8/8/8/8/8/R3K2N w KQ - 0 1", "e1-g1"},
      {"king off its square", "4k3/8/8/8/8/8/4K3/R6R w KQ - 0 1", "e2-g1"},
      {"king off its square, queenside", "4k3/8/8/8/8/8/4K3/R6R w KQ - 0 1", "e2-c1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    EXPECT_THROW(board.LoadPosition(c.fen), Chess::FenError);
  }
  // The counterpart: with king and both rooks at home the same rights load and castling is
  // generated, so the refusals above are not caused by the rights alone.
  EXPECT_TRUE(Contains(Generate("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1"), "e1-g1"));
}

TEST(MoveGenerator, PromotionModesChooseThePieces) {
  // A push and a capture to the last rank, each giving its promotions in order.
  const char* fen = "k2r4/4P3/8/8/8/8/8/4K3 w - - 0 1";
  struct Case {
    MoveGenerator::PromotionMode mode;
    Texts pawnMoves;
  };
  // Moves are grouped by target square, first the push to e8, then the capture on d8. Within a
  // group the order is queen, knight, rook, bishop, and the narrower modes keep only the front of
  // it.
  const Case cases[] = {
      {MoveGenerator::PromotionMode::All,
       {"e7-e8q", "e7-e8n", "e7-e8r", "e7-e8b", "e7-d8q", "e7-d8n", "e7-d8r", "e7-d8b"}},
      {MoveGenerator::PromotionMode::QueenAndKnight, {"e7-e8q", "e7-e8n", "e7-d8q", "e7-d8n"}},
      {MoveGenerator::PromotionMode::QueenOnly, {"e7-e8q", "e7-d8q"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Board board = LoadedBoard(fen);
    MoveGenerator generator;
    generator.promotionsToGenerate = c.mode;
    EXPECT_EQ(MovesFrom(MoveTexts(generator.GenerateMoves(board)), "e7"), c.pawnMoves);
    // The setting stays for later calls.
    EXPECT_EQ(MovesFrom(MoveTexts(generator.GenerateMoves(board)), "e7"), c.pawnMoves);
  }
}

// En passant counts as a capture although d6 is empty, and a promotion stays only when it
// captures: b7 takes on a8 in four ways, but b7-b8 is missing.
TEST(MoveGenerator, CapturesOnlyLeavesOutEveryQuietMove) {
  // Castling, quiet king and rook moves, pawn pushes and a quiet promotion are all left out.
  EXPECT_EQ(Generate("r3k2r/1P6/8/3pP3/8/8/8/R3K2R w KQkq d6 0 2", false),
            (Texts{"a1-a8", "h1-h8", "e5-d6", "b7-a8q", "b7-a8n", "b7-a8r", "b7-a8b"}));
}

// Ask this before the move is made, because it looks at what stands on the target square. The flag
// is needed for en passant, where that square is empty.
bool IsCapture(const Board& board, Move move) {
  return board.Square[move.TargetSquare()] != Chess::Piece::None || move.MoveFlag() == Move::Flag::EnPassantCapture;
}

TEST(MoveGenerator, CapturesOnlyIsTheCapturingPartOfTheFullListInItsOrder) {
  const char* const fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R b KQkq a3 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
  };
  for (const char* fen : fens) {
    SCOPED_TRACE(fen);
    Board board = LoadedBoard(fen);
    MoveGenerator generator;
    MoveList expected;
    // The full list is filtered in its own order, so the captures-only generation must match it
    // move for move, not just as a set.
    for (Move move : generator.GenerateMoves(board))
      if (IsCapture(board, move)) expected.Add(move);
    EXPECT_EQ(MoveTexts(generator.GenerateMoves(board, false)), MoveTexts(expected));
  }
}

// Both directions are covered: a white pawn on a8 and a black one on a1.
TEST(MoveGenerator, NoBoardHoldsAPawnOnItsLastRank) {
  // Its push would lead off the board.
  for (const char* fen : {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/8/p3K3 b - - 0 1"}) {
    Board board;
    EXPECT_THROW(board.LoadPosition(fen), Chess::FenError) << fen;
  }
}

TEST(MoveGenerator, MostMovesChessAllowsFitTheListAndMadeUpMaterialCannotOverrunIt) {
  // White has 16 pieces here, nine of them queens, which is just what eight promotions allow.
  EXPECT_EQ(Generate("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1").size(), 218u);
  // Nine queens with extra rooks and bishops would have 219 legal moves: no board takes them.
  Board board;
  // White has 19 pieces here. Eight extra queens, one extra rook and two extra bishops would take
  // 11 promotions, and a side has only eight pawns.
  EXPECT_THROW(board.LoadPosition("R6R/1B1Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q2R1/kBNB1KBN w - - 0 1"), Chess::FenError);
}

// An empty list alone does not tell mate from stalemate; the check state does. It describes the
// latest generation, so it is read before the generator is used on the second board.
TEST(MoveGenerator, MateAndStalemateGiveNoMoves) {
  Board board;
  board.LoadStartPosition();
  for (Move move : Chess::PGNLoader::MovesFromPGN("1. f3 e5 2. g4 Qh4")) board.MakeMove(move);
  MoveGenerator generator;
  EXPECT_TRUE(generator.GenerateMoves(board).Empty());
  EXPECT_TRUE(generator.InCheck());

  Board stalemate = LoadedBoard("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
  EXPECT_TRUE(generator.GenerateMoves(stalemate).Empty());
  EXPECT_FALSE(generator.InCheck());
}

}  // namespace

namespace {

TEST(MoveGenerator, CountingGivesTheLengthOfTheListInEveryKindOfPosition) {
  // In the fourth position b5xc6 would take both pawns off the fifth rank and open it from the
  // rook on h5 to the king on a5. In the fifth the pawn on d5 gives the check, so taking it en
  // passant is an answer to it.
  const char* const fens[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",  // castling, pins
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",      // promotions, in check
      "8/8/8/KPp4r/8/8/8/7k w - c6 0 1",                                        // en passant refused
      "4k3/8/8/3pP3/4K3/8/8/8 w - d6 0 2",                                      // en passant out of check
      "4k3/8/8/8/8/8/3q4/4K3 w - - 0 1",                                        // in check
      "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",                                         // stalemate
  };
  for (const char* fen : fens) {
    Board board = LoadedBoard(fen);
    MoveGenerator generator;
    // The count has to follow the same promotion setting as the list, so both are taken after each
    // change of mode.
    for (const auto mode : {MoveGenerator::PromotionMode::All, MoveGenerator::PromotionMode::QueenOnly}) {
      generator.promotionsToGenerate = mode;
      EXPECT_EQ(generator.CountMoves(board), generator.GenerateMoves(board).Count()) << fen;
    }
  }
}

}  // namespace
