// The shortcuts the mate solver takes instead of making every move, each held against the move
// generator and make/unmake on the positions of random walks: from the forced mates (the kind of
// position the solver meets) and from positions full of castling, en passant and promotions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "chess/square_attacks.h"
#include "engine/checking_moves.h"
#include "engine/one_move_mates.h"
#include "engine/remembered_move.h"
#include "forced_mates.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::MoveList;

constexpr int walkPlies = 24;

std::vector<std::string> SeedPositions() {
  std::vector<std::string> fens = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
      // Discoverers in front of a rook and a bishop aimed at the king, and a king as one.
      "4k3/8/2P5/8/B7/8/4N3/4R1K1 w - - 0 1",
      "4k3/8/8/8/4K3/8/8/4R3 w - - 0 1",
      "r3k2r/8/8/8/3pP3/8/8/R3K2R b KQkq e3 0 1",
  };
  for (const ForcedMates::ForcedMate& mate : ForcedMates::Read(ZELVAR_FORCED_MATES_FILE)) fens.push_back(mate.fen);
  return fens;
}

// Every position of a random walk from each seed, the seed included, until a walk ends in mate or
// stalemate.
template <typename Check>
void ForEveryWalkPosition(Check check) {
  std::mt19937 random(20261224);
  Chess::MoveGenerator generator;
  for (const std::string& fen : SeedPositions()) {
    Board board;
    board.LoadPosition(fen);
    for (int ply = 0; ply < walkPlies; ply++) {
      const MoveList legal = generator.GenerateMoves(board);
      if (legal.Empty()) break;
      check(board, legal);
      board.MakeMove(legal[static_cast<int>(random() % static_cast<unsigned>(legal.Count()))], true);
    }
  }
}

bool Listed(const MoveList& moves, Move move) { return std::find(moves.begin(), moves.end(), move) != moves.end(); }

// Moves that change more than the squares the piece leaves and lands on.
bool Special(Move move) {
  return move.MoveFlag() != Move::Flag::None && move.MoveFlag() != Move::Flag::PawnTwoForward;
}

bool CastlingOrEnPassant(Move move) {
  return move.MoveFlag() == Move::Flag::Castling || move.MoveFlag() == Move::Flag::EnPassantCapture;
}

bool GivesCheckWhenMade(Board& board, Move move) {
  board.MakeMove(move, true);
  const bool check = Chess::SideToMoveInCheck(board);
  board.UnmakeMove(move, true);
  return check;
}

std::string Describe(const Board& board, Move move) { return Chess::FenUtility::CurrentFen(board) + " " + move.Name(); }

TEST(CheckingMoves, TellEveryCheckAndListEveryCheckingMove) {
  ForEveryWalkPosition([](Board& board, const MoveList& legal) {
    const Chess::CheckingMoves checks(board);
    MoveList candidates;
    checks.AddCandidates(board, candidates);
    for (const Move move : legal) {
      const bool check = GivesCheckWhenMade(board, move);
      ASSERT_EQ(checks.GivesCheck(board, move), check) << Describe(board, move);
      if (check) {
        ASSERT_TRUE(Listed(candidates, move)) << "a check left out: " << Describe(board, move);
      }
    }
    for (const Move move : candidates) {
      // A candidate is a move as the pieces move: legal unless it exposes the mover's king.
      if (Listed(legal, move)) {
        if (!Special(move)) {
          ASSERT_TRUE(GivesCheckWhenMade(board, move)) << "no check: " << Describe(board, move);
        }
        continue;
      }
      board.MakeMove(move, true);
      const bool exposed = Chess::MoverLeftKingInCheck(board);
      board.UnmakeMove(move, true);
      ASSERT_TRUE(exposed) << "not a move of this position: " << Describe(board, move);
    }
  });
}

TEST(OneMoveMates, JudgeEveryCandidateAsMakingItWould) {
  int mates = 0;
  ForEveryWalkPosition([&](Board& board, const MoveList& legal) {
    const Chess::OneMoveMates oneMoveMates(board);
    Chess::MoveGenerator replies;
    for (const Move move : oneMoveMates.Candidates()) {
      using Verdict = Chess::OneMoveMates::Verdict;
      const Verdict verdict = oneMoveMates.Judge(board, move);
      if (verdict == Verdict::Unsure) continue;
      ASSERT_EQ(verdict == Verdict::Illegal, !Listed(legal, move)) << Describe(board, move);
      if (verdict == Verdict::Illegal) continue;
      board.MakeMove(move, true);
      const bool mated = replies.GenerateMoves(board).Empty() && replies.InCheck();
      board.UnmakeMove(move, true);
      ASSERT_EQ(verdict == Verdict::Mate, mated) << Describe(board, move);
      mates += mated ? 1 : 0;
    }
  });
  EXPECT_GT(mates, 0) << "no double-check mate was judged: the walks test too little";
}

TEST(RememberedMoves, ArePlayableExactlyWhenTheyAreLegalHere) {
  // Every legal move of the positions met so far is offered to every later one.
  std::vector<Move> remembered;
  ForEveryWalkPosition([&](Board& board, const MoveList& legal) {
    for (const Move move : legal) {
      if (CastlingOrEnPassant(move)) {
        ASSERT_FALSE(Chess::CanPlayRemembered(board, move)) << Describe(board, move);
      } else {
        ASSERT_TRUE(Chess::CanPlayRemembered(board, move)) << Describe(board, move);
      }
      if (remembered.size() < 4000) remembered.push_back(move);
    }
    for (const Move move : remembered) {
      if (!Chess::CanPlayRemembered(board, move) || Listed(legal, move)) continue;
      board.MakeMove(move, true);
      const bool exposed = Chess::MoverLeftKingInCheck(board);
      board.UnmakeMove(move, true);
      ASSERT_TRUE(exposed) << "accepted but not legal: " << Describe(board, move);
    }
  });
}

}  // namespace
