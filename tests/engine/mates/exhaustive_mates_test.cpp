// The mate solver against a search that takes no shortcut at all (every move made, every reply
// generated, nothing remembered): on the forced mates and on positions a few random moves away
// from them, where mates come and go, both must find the same distance and the same winning moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "chess/bitboard_utility.h"
#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "engine/mate_solver.h"
#include "forced_mates.h"
#include "chess/long_algebraic.h"

namespace {

using Chess::BitBoardUtility;
using Chess::Board;
using Chess::Move;
using Chess::MoveList;

bool DefenderLoses(Board& board, int moves);

// The side to move mates within `moves` (at least 1).
bool AttackerWins(Board& board, int moves) {
  Chess::MoveGenerator generator;
  for (const Move move : generator.GenerateMoves(board)) {
    board.MakeMove(move, true);
    const bool wins = DefenderLoses(board, moves - 1);
    board.UnmakeMove(move, true);
    if (wins) return true;
  }
  return false;
}

bool DefenderLoses(Board& board, int moves) {
  Chess::MoveGenerator generator;
  const MoveList replies = generator.GenerateMoves(board);
  if (replies.Empty()) return generator.InCheck();
  if (moves == 0) return false;
  for (const Move reply : replies) {
    board.MakeMove(reply, true);
    const bool lost = AttackerWins(board, moves);
    board.UnmakeMove(reply, true);
    if (!lost) return false;
  }
  return true;
}

int Distance(Board& board, int maxMoves) {
  for (int moves = 1; moves <= maxMoves; moves++)
    if (AttackerWins(board, moves)) return moves;
  return 0;
}

std::vector<std::string> WinningMoves(Board& board, int moves) {
  std::vector<std::string> winning;
  Chess::MoveGenerator generator;
  for (const Move move : generator.GenerateMoves(board)) {
    board.MakeMove(move, true);
    if (DefenderLoses(board, moves - 1)) winning.push_back(Chess::ToLongAlgebraic(move));
    board.UnmakeMove(move, true);
  }
  return winning;
}

std::vector<std::string> Texts(const std::vector<Move>& moves) {
  std::vector<std::string> texts;
  for (const Move move : moves) texts.push_back(Chess::ToLongAlgebraic(move));
  return texts;
}

int PieceCount(const Board& board) {
  return BitBoardUtility::Count(board.colourBitboards[0] | board.colourBitboards[1]);
}

// The forced mates in one and two, and the sparse ones in three, each with the positions two and
// four random plies on (by then most of them no longer mate, or mate on other moves).
std::vector<std::pair<std::string, int>> Positions() {
  std::mt19937 random(424242);
  std::vector<std::pair<std::string, int>> positions;
  Chess::MoveGenerator generator;
  for (const ForcedMates::ForcedMate& mate : ForcedMates::Read(ZELVAR_FORCED_MATES_FILE)) {
    Board board;
    board.LoadPosition(mate.fen);
    const int depth = mate.mateInMoves <= 2 ? 2 : PieceCount(board) <= 9 && mate.mateInMoves == 3 ? 3 : 0;
    if (depth == 0) continue;
    for (int ply = 0; ply <= 4; ply++) {
      if (ply % 2 == 0) positions.emplace_back(Chess::FenUtility::CurrentFen(board), depth);
      const MoveList moves = generator.GenerateMoves(board);
      if (moves.Empty()) break;
      board.MakeMove(moves[static_cast<int>(random() % static_cast<unsigned>(moves.Count()))], true);
    }
  }
  return positions;
}

TEST(MateSolverAgainstExhaustiveSearch, SameDistanceAndSameWinningMoves) {
  int mates = 0, misses = 0;
  for (const auto& [fen, depth] : Positions()) {
    Board board;
    board.LoadPosition(fen);
    Board reference = board;
    Chess::MateSolver solver;
    const int distance = solver.MateDistance(board, depth);
    ASSERT_EQ(distance, Distance(reference, depth)) << fen;
    if (distance == 0) {
      misses++;
      EXPECT_TRUE(solver.MatingMove(board, depth).IsInvalid()) << fen;
      continue;
    }
    mates++;
    std::vector<std::string> winning = WinningMoves(reference, distance);
    // A search leaves the piece lists in another order, and with them the order of generation.
    std::vector<std::string> found = Texts(solver.WinningMoves(board, distance));
    std::sort(winning.begin(), winning.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, winning) << fen;
    const std::string mating = Chess::ToLongAlgebraic(solver.MatingMove(board, distance));
    EXPECT_TRUE(std::find(winning.begin(), winning.end(), mating) != winning.end()) << fen << ": " << mating;
    // Asked again with a move fewer, the solver must not stretch what it proved.
    EXPECT_FALSE(solver.MatesWithin(board, distance - 1)) << fen;
  }
  // Both kinds must be well represented for the comparison to mean anything.
  EXPECT_GT(mates, 100);
  EXPECT_GT(misses, 100);
}

}  // namespace
