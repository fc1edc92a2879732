/*
 * Runs bounded mate searches and sorts the defender's replies by how long they hold out. Outcomes
 * pairs replies with distances, which Choose and MainDefences then read without searching again,
 * so all three must be given the same solverMovesLeft. StillMates and SoonestMate search for
 * themselves. Every search goes through Proven, where an empty optional means unsettled, not a
 * negative answer.
 */
#include "puzzle/game/replay_defences.h"

#include <algorithm>
#include <tuple>

#include "engine/mate_solver.h"

namespace Chess::Game {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The proof on a copy of the board; nothing when it did not settle.
template <typename Result, typename Proof>
std::optional<Result> Proven(const Board& position, const std::atomic<bool>* stop, SteadyClock::time_point until,
                             Proof proof) {
  // The solver takes a mutable board, so it works on a copy and the caller's position survives
  // even a search abandoned by an exception.
  Board board = position;
  MateSolver solver;
  solver.StopWhen(stop, until);
  try {
    return proof(solver, board);
  } catch (const SolverStopped&) {
    return std::nullopt;
  } catch (const SolverBudgetExceeded&) {
    return std::nullopt;
  }
}

SteadyClock::time_point ProofDeadline() { return SteadyClock::now() + ReplayDefences::proofTime; }

}  // namespace

std::optional<ReplyOutcomes> ReplayDefences::Outcomes(const Board& board, int solverMovesLeft,
                                                      const std::atomic<bool>* stop, SteadyClock::time_point until) {
  return Proven<ReplyOutcomes>(board, stop, until, [solverMovesLeft](MateSolver& solver, Board& position) {
    return solver.ReplyOutcomes(position, solverMovesLeft);
  });
}

std::optional<Move> ReplayDefences::Choose(const ReplyOutcomes& outcomes, int solverMovesLeft,
                                           const std::vector<Move>& met, Move stored) {
  // Tuples compare left to right: an unmet longest defence first, then distance, then differing
  // from the stored reply. With 2 moves left, an unmet reply at distance 2 beats a met one at 2,
  // which beats any at 1.
  const auto rank = [&](const std::pair<Move, int>& outcome) {
    const auto [reply, distance] = outcome;
    const bool unmetMain = distance == solverMovesLeft && std::find(met.begin(), met.end(), reply) == met.end();
    return std::make_tuple(unmetMain, distance, reply != stored);
  };
  const auto best = std::max_element(outcomes.begin(), outcomes.end(),
                                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  // A reply that escapes would mean the solver's move was no mate after all; the judging proved it
  // was, so this guards only against a faulty stored line.
  if (best == outcomes.end() || best->second == 0) return std::nullopt;
  return best->first;
}

std::vector<Move> ReplayDefences::MainDefences(const ReplyOutcomes& outcomes, int solverMovesLeft) {
  std::vector<Move> main;
  for (const auto& [reply, distance] : outcomes)
    if (distance == solverMovesLeft) main.push_back(reply);
  return main;
}

// The count includes the move being judged, so with 2 left the replies are searched for mate in 1.
// Test the optional before its value: an engaged false still converts to true.
std::optional<bool> ReplayDefences::StillMates(const Board& board, Move move, int solverMovesLeft) {
  Board after = board;
  after.MakeMove(move);
  return Proven<bool>(after, nullptr, ProofDeadline(), [solverMovesLeft](MateSolver& solver, Board& position) {
    if (solver.IsCheckmate(position)) return true;
    const ReplyOutcomes outcomes = solver.ReplyOutcomes(position, solverMovesLeft - 1);
    // No reply at all and no mate is a stalemate.
    return !outcomes.empty() && std::all_of(outcomes.begin(), outcomes.end(),
                                            [](const auto& outcome) { return outcome.second > 0; });
  });
}

std::optional<Move> ReplayDefences::SoonestMate(const Board& board, int solverMovesLeft) {
  return Proven<Move>(board, nullptr, ProofDeadline(), [solverMovesLeft](MateSolver& solver, Board& position) {
    // Counting up makes the first hit the shortest mate; one deadline covers all the rounds.
    for (int moves = 1; moves <= solverMovesLeft; moves++) {
      const std::vector<Move> mating = solver.WinningMoves(position, moves);
      if (!mating.empty()) return mating.front();
    }
    // A settled search without a mate gives the invalid move, distinct from the empty optional.
    return Move::InvalidMove();
  });
}

}  // namespace Chess::Game
