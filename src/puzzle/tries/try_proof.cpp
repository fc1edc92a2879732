/*
 * Picks first moves that look tempting and proves which of them fail. Candidates are the player's
 * own choices followed by checks and captures. Each is then played on a copy of the board, and the
 * defender's replies are tried until the solver finds one that escapes the mate. Replies and
 * candidates are both ranked by how forcing they are, and one solver with a fresh deadline per
 * candidate serves the whole list.
 */
#include "puzzle/tries/try_proof.h"

#include <algorithm>

#include "chess/move_generator.h"
#include "chess/piece.h"
#include "chess/square_attacks.h"
#include "engine/mate_solver.h"

namespace Chess::Game {
namespace {

using SteadyClock = std::chrono::steady_clock;

int CaptureWorth(const Board& board, Move move) {
  static constexpr int worth[8] = {0, 0, 1, 3, 0, 3, 5, 9};
  // The square an en passant capture lands on is empty, so the table lookup would miss the
  // captured pawn.
  if (move.MoveFlag() == Move::Flag::EnPassantCapture) return 1;
  return worth[Piece::PieceType(board.Square[move.TargetSquare()])];
}

bool GivesCheck(Board& board, Move move) {
  board.MakeMove(move, true);
  // After the move the opponent is the side to move, so this tests the opponent's king.
  const bool check = SideToMoveInCheck(board);
  board.UnmakeMove(move, true);
  return check;
}

// Orders `moves` by descending rank, ties kept in generation order.
template <typename Moves, typename Rank>
std::vector<Move> Ranked(const Moves& moves, Rank rank) {
  std::vector<std::pair<int, Move>> ranked;
  for (const Move move : moves) ranked.emplace_back(rank(move), move);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Move> ordered;
  for (const auto& [score, move] : ranked) ordered.push_back(move);
  return ordered;
}

// The replies to a try in the order they are asked to refute it: taking the piece that moved, then
// the other captures, biggest first, then checks.
std::vector<Move> DefencesInOrder(Board& afterTry, Move tried) {
  MoveGenerator generator;
  const MoveList replies = generator.GenerateMoves(afterTry);
  return Ranked(replies, [&](Move reply) {
    // The bands cannot overlap: 100 for taking the moved piece, 11 to 19 for other captures, 5 for
    // a check, 0 for the rest.
    if (reply.TargetSquare() == tried.TargetSquare()) return 100;
    if (const int worth = CaptureWorth(afterTry, reply)) return 10 + worth;
    return GivesCheck(afterTry, reply) ? 5 : 0;
  });
}

// The defence that refutes `tried`, or the invalid move when it has none (the try mates, or
// stalemates). Throws what the solver throws.
Move Refutation(const Board& start, Move tried, int mateIn, MateSolver& solver) {
  Board board = start;
  board.MakeMove(tried, true);
  for (const Move reply : DefencesInOrder(board, tried)) {
    board.MakeMove(reply, true);
    // The try has used one of the solver's moves: in a mate in 3, a reply refutes it when no mate
    // within 2 is left.
    const bool mates = solver.MatesWithin(board, mateIn - 1);
    board.UnmakeMove(reply, true);
    if (!mates) return reply;
  }
  return Move::InvalidMove();
}

}  // namespace

std::vector<Move> TryCandidates(const Board& start, const std::vector<Move>& mostChosen) {
  Board board = start;
  MoveGenerator generator;
  const MoveList legal = generator.GenerateMoves(board);
  std::vector<Move> candidates;
  const auto add = [&](Move move) {
    if (std::find(candidates.begin(), candidates.end(), move) == candidates.end()) candidates.push_back(move);
  };
  // Stored choices are matched against the legal moves here, so one that is not legal in this
  // position is dropped.
  for (const Move chosen : mostChosen)
    if (std::find(legal.begin(), legal.end(), chosen) != legal.end()) add(chosen);
  std::vector<Move> forcing;
  for (const Move move : legal)
    if (CaptureWorth(board, move) > 0 || GivesCheck(board, move)) forcing.push_back(move);
  // A check adds 10 and the largest capture is 9, so even a bare check outranks any capture
  // without check, and a check that takes a piece worth 5 scores 15.
  for (const Move move :
       Ranked(forcing, [&](Move move) { return (GivesCheck(board, move) ? 10 : 0) + CaptureWorth(board, move); }))
    add(move);
  return candidates;
}

std::vector<ProvenTry> ProveTries(const Board& start, int mateIn, const std::vector<Move>& candidates,
                                  const TryLimits& limits, const std::atomic<bool>* stop) {
  std::vector<ProvenTry> tries;
  MateSolver solver;
  const SteadyClock::time_point end = SteadyClock::now() + limits.total;
  for (const Move candidate : candidates) {
    if (tries.size() >= limits.most) break;
    if ((stop && stop->load(std::memory_order_relaxed)) || SteadyClock::now() >= end) break;
    // With the default limits, a candidate begun 5000 ms in gets the remaining 1000 ms, not its
    // full 1500.
    solver.StopWhen(stop, std::min(end, SteadyClock::now() + limits.perTry));
    try {
      const Move refutation = Refutation(start, candidate, mateIn, solver);
      // An invalid refutation means no reply escaped, so the candidate is no try.
      if (!refutation.IsInvalid()) tries.push_back({candidate, refutation});
    } catch (const SolverStopped&) {
      // Left out: never shown unproven.
    } catch (const SolverBudgetExceeded&) {
    }
  }
  return tries;
}

}  // namespace Chess::Game
