#include "puzzle/game/replay_defences.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/mate_solver.h"

namespace Chess::Game {
namespace {

using Outcomes = std::vector<std::pair<Move, int>>;

// The proof on a copy of the board, within the proof time; nothing when it did not settle.
template <typename Result, typename Proof>
std::optional<Result> Proven(const Board& position, Proof proof) {
  Board board = position;
  MateSolver solver;
  solver.StopWhen(nullptr, std::chrono::steady_clock::now() + ReplayDefences::proofTime);
  try {
    return proof(solver, board);
  } catch (const SolverStopped&) {
    return std::nullopt;
  } catch (const SolverBudgetExceeded&) {
    return std::nullopt;
  }
}

std::optional<Outcomes> ReplyOutcomes(const Board& board, int solverMovesLeft) {
  return Proven<Outcomes>(board, [solverMovesLeft](MateSolver& solver, Board& position) {
    return solver.ReplyOutcomes(position, solverMovesLeft);
  });
}

}  // namespace

std::optional<Move> ReplayDefences::Choose(const Board& board, int solverMovesLeft, const std::vector<Move>& met,
                                           Move stored) {
  const std::optional<Outcomes> outcomes = ReplyOutcomes(board, solverMovesLeft);
  if (!outcomes || outcomes->empty()) return std::nullopt;
  // A reply that escapes (distance 0) would mean the solver's move was no mate after all: the
  // judging proved it was, so every reply here has a distance; the guard keeps a faulty one out.
  const auto rank = [&](const std::pair<Move, int>& outcome) {
    const auto [reply, distance] = outcome;
    const bool unmetMain = distance == solverMovesLeft && std::find(met.begin(), met.end(), reply) == met.end();
    return std::make_tuple(distance > 0, unmetMain, distance, reply != stored);
  };
  const auto best = std::max_element(outcomes->begin(), outcomes->end(),
                                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  if (best->second == 0) return std::nullopt;
  return best->first;
}

std::optional<std::vector<Move>> ReplayDefences::MainDefences(const Board& board, int solverMovesLeft) {
  const std::optional<Outcomes> outcomes = ReplyOutcomes(board, solverMovesLeft);
  if (!outcomes) return std::nullopt;
  std::vector<Move> main;
  for (const auto& [reply, distance] : *outcomes)
    if (distance == solverMovesLeft) main.push_back(reply);
  return main;
}

std::optional<bool> ReplayDefences::StillMates(const Board& board, Move move, int solverMovesLeft) {
  Board after = board;
  after.MakeMove(move);
  return Proven<bool>(after, [solverMovesLeft](MateSolver& solver, Board& position) {
    if (solver.IsCheckmate(position)) return true;
    const Outcomes outcomes = solver.ReplyOutcomes(position, solverMovesLeft - 1);
    // No reply at all and no mate is a stalemate.
    return !outcomes.empty() && std::all_of(outcomes.begin(), outcomes.end(),
                                            [](const auto& outcome) { return outcome.second > 0; });
  });
}

std::optional<Move> ReplayDefences::SoonestMate(const Board& board, int solverMovesLeft) {
  return Proven<Move>(board, [solverMovesLeft](MateSolver& solver, Board& position) {
    for (int moves = 1; moves <= solverMovesLeft; moves++) {
      const std::vector<Move> mating = solver.WinningMoves(position, moves);
      if (!mating.empty()) return mating.front();
    }
    return Move::InvalidMove();
  });
}

}  // namespace Chess::Game
