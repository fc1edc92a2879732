// The order of generated moves is behaviour: the search breaks ties between equally valued moves
// by it. This test walks seeded random games and hashes every list the generator gives, in order,
// against the hash the generator had when the order was last known good. A faster generator must
// give the same hash; if the order was changed on purpose, the expected constant changes with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "chess/board.h"
#include "chess/move_generator.h"
#include "chess/move_list.h"
#include "chess_test_support.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::MoveGenerator;
using Chess::MoveList;
using PromotionMode = MoveGenerator::PromotionMode;

// Knuth's MMIX constants: a fixed generator, so the games never depend on the standard library.
class Lcg {
 public:
  explicit Lcg(uint64_t seed) : state(seed) {}
  int Below(int bound) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(bound));
  }

 private:
  uint64_t state;
};

class Fnv1a {
 public:
  void Add(uint64_t value, int bytes) {
    for (int i = 0; i < bytes; i++) {
      hash ^= (value >> (8 * i)) & 0xFF;
      hash *= 1099511628211u;
    }
  }
  uint64_t Value() const { return hash; }

 private:
  uint64_t hash = 14695981039346656037u;
};

struct Walk {
  Fnv1a moveOrder;
  // What callers read beside the list: the move ordering the pawn attacks, the game the check.
  Fnv1a attackData;
  int positions = 0;
  int movesGenerated = 0;
  int enPassantCaptures = 0;
  int castlings = 0;
  int promotions = 0;

  MoveList GenerateAndRecord(MoveGenerator& generator, Board& board, PromotionMode mode, bool quiets) {
    generator.promotionsToGenerate = mode;
    MoveList moves = generator.GenerateMoves(board, quiets);
    // The length first, so two lists cannot run into each other.
    moveOrder.Add(static_cast<uint64_t>(moves.Count()), 1);
    for (Move move : moves) {
      moveOrder.Add(move.Value(), 2);
      enPassantCaptures += move.MoveFlag() == Move::Flag::EnPassantCapture;
      castlings += move.MoveFlag() == Move::Flag::Castling;
      promotions += move.IsPromotion();
    }
    attackData.Add(generator.InCheck(), 1);
    attackData.Add(generator.opponentAttackMap, 8);
    attackData.Add(generator.opponentPawnAttackMap, 8);
    movesGenerated += moves.Count();
    return moves;
  }

  // As the search does: a move made and taken back, preferably one that takes a piece off a list
  // or promotes, since those leave the lists in another order. The lists after the unmake decide
  // the moves generated from then on, so the move played next is chosen from them.
  MoveList SideTrip(MoveGenerator& generator, Board& board, const MoveList& moves, Lcg& random) {
    std::vector<Move> reordering;
    for (Move move : moves)
      if (board.Square[move.TargetSquare()] != 0 || move.MoveFlag() == Move::Flag::EnPassantCapture ||
          move.IsPromotion())
        reordering.push_back(move);
    const Move trip = reordering.empty() ? moves[random.Below(moves.Count())]
                                         : reordering[random.Below(static_cast<int>(reordering.size()))];
    board.MakeMove(trip, true);
    GenerateAndRecord(generator, board, PromotionMode::All, true);
    board.UnmakeMove(trip, true);
    return GenerateAndRecord(generator, board, PromotionMode::All, true);
  }

  void PlayRandomGame(const char* fen, uint64_t seed, int maxPlies, bool sideTrips = false) {
    Board board = ChessTest::LoadedBoard(fen);
    MoveGenerator generator;
    Lcg random(seed);
    for (int ply = 0; ply < maxPlies; ply++) {
      positions++;
      for (PromotionMode mode : {PromotionMode::QueenOnly, PromotionMode::QueenAndKnight})
        GenerateAndRecord(generator, board, mode, true);
      GenerateAndRecord(generator, board, PromotionMode::All, false);
      MoveList moves = GenerateAndRecord(generator, board, PromotionMode::All, true);
      if (moves.Empty()) return;
      if (sideTrips) moves = SideTrip(generator, board, moves, random);
      board.MakeMove(moves[random.Below(moves.Count())]);
    }
  }
};

const char* const startPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    // En passant at once, one of them along a pinned rank.
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "8/8/8/K1pP3r/8/8/8/4k3 w - c6 0 1",
    // Pawns racing to promote on both sides.
    "8/PPP4k/8/8/8/8/4Kppp/8 w - - 0 1",
};

Walk WalkRandomGames(uint64_t firstSeed, int gamesPerPosition, bool sideTrips) {
  constexpr int maxPlies = 150;
  Walk walk;
  uint64_t seed = firstSeed;
  for (const char* fen : startPositions)
    for (int game = 0; game < gamesPerPosition; game++) walk.PlayRandomGame(fen, seed++, maxPlies, sideTrips);
  return walk;
}

TEST(MoveOrderGolden, RandomGamesGiveTheRecordedListsMoveForMove) {
  const Walk walk = WalkRandomGames(1, 50, false);

  // The walk must reach the rules whose order is easiest to get wrong.
  EXPECT_GT(walk.enPassantCaptures, 500);
  EXPECT_GT(walk.castlings, 3000);
  EXPECT_GT(walk.promotions, 20000);

  EXPECT_EQ(walk.positions, 58013);
  EXPECT_EQ(walk.movesGenerated, 4376444);
  EXPECT_EQ(walk.moveOrder.Value(), 9355995007084480785u);
  EXPECT_EQ(walk.attackData.Value(), 8712698457057276097u);
}

TEST(MoveOrderGolden, ListsAfterMakeAndUnmakeSideTripsGiveTheRecordedOrder) {
  const Walk walk = WalkRandomGames(1000, 20, true);
  EXPECT_EQ(walk.positions, 22750);
  EXPECT_EQ(walk.movesGenerated, 2818529);
  EXPECT_EQ(walk.moveOrder.Value(), 8215634679925074215u);
  EXPECT_EQ(walk.attackData.Value(), 13740457535319219448u);
}

}  // namespace
