/*
 * Proves or refutes forced mates by full-width search: AttackerWins needs one move that works,
 * DefenderLoses needs every reply to fail, and the two call each other with a shrinking move
 * count. Results are remembered by position, and moves are sorted so that the deciding one tends
 * to come early. Make counts the nodes and ends a search that is over budget or stopped by
 * throwing.
 */
#include "engine/mate_solver.h"

#include <algorithm>

#include "chess/square_attacks.h"

namespace Chess {

namespace {
// The clock is read only every few thousand nodes; the flag alone would be cheap enough for every node.
constexpr uint64_t stopCheckInterval = 4096;
}

MateSolver::MateSolver(uint64_t nodeBudget, const std::atomic<bool>* stop) : nodeBudget(nodeBudget), stopFlag(stop) {}

void MateSolver::StopWhen(const std::atomic<bool>* flag, std::chrono::steady_clock::time_point until) {
  stopFlag = flag;
  deadline = until;
}

void MateSolver::Make(Board& board, Move move) {
  // Throws before the move is made, so the refused move is not on the board. Moves made by the
  // callers are still on it, as the throw passes over their UnmakeMove.
  if (++nodes > nodeBudget) throw SolverBudgetExceeded();
  if (nodes % stopCheckInterval == 0 &&
      ((stopFlag && stopFlag->load(std::memory_order_relaxed)) || std::chrono::steady_clock::now() >= deadline))
    throw SolverStopped();
  board.MakeMove(move, true);
}

bool MateSolver::IsCheckmate(Board& board) {
  // Comes first so that replies are generated only for positions in check; having no reply without
  // check is stalemate.
  if (!SideToMoveInCheck(board)) return false;
  MoveList replies;
  generator.GenerateMoves(board, replies);
  return replies.Empty();
}

bool MateSolver::MatesAtOnce(Board& board, Move move) {
  Make(board, move);
  const bool mate = IsCheckmate(board);
  board.UnmakeMove(move, true);
  return mate;
}

// `moves` counts the attacker's own moves, the mating one included, and AttackerWins expects at
// least 1.
bool MateSolver::MatesWithin(Board& board, int moves) { return moves >= 1 && AttackerWins(board, moves, 0); }

int MateSolver::MateDistance(Board& board, int maxMoves) {
  // Rising limits make the first success the shortest mate, and proofs stored at smaller limits
  // spare work at larger ones.
  for (int moves = 1; moves <= maxMoves; moves++)
    if (AttackerWins(board, moves, 0)) return moves;
  return 0;
}

std::vector<Move> MateSolver::WinningMoves(Board& board, int moves) {
  std::vector<Move> winning;
  MoveList candidates;
  generator.GenerateMoves(board, candidates);
  for (const Move move : candidates) {
    if (moves == 1) {
      if (MatesAtOnce(board, move)) winning.push_back(move);
      continue;
    }
    Make(board, move);
    // Ply 1, because the attacker's move is already made: even plies hold the attacker's killers,
    // odd plies the defender's.
    const bool wins = DefenderLoses(board, moves - 1, 1);
    board.UnmakeMove(move, true);
    if (wins) winning.push_back(move);
  }
  return winning;
}

std::vector<std::pair<Move, int>> MateSolver::ReplyOutcomes(Board& board, int moves) {
  std::vector<std::pair<Move, int>> outcomes;
  MoveList replies;
  generator.GenerateMoves(board, replies);
  for (const Move reply : replies) {
    Make(board, reply);
    // The limit counts afresh after the reply; 0 marks a reply that avoids mate within it.
    outcomes.emplace_back(reply, MateDistance(board, moves));
    board.UnmakeMove(reply, true);
  }
  return outcomes;
}

bool MateSolver::AttackerWins(Board& board, int moves, int ply) {
  MoveList candidates;
  generator.GenerateMoves(board, candidates);
  // Mates in one are the bulk of the nodes and cheap to redo: caching them would only cost memory.
  if (moves == 1) {
    for (const Move move : candidates)
      if (MatesAtOnce(board, move)) return true;
    return false;
  }
  if (const auto known = proofs.find(board.ZobristKey); known != proofs.end()) {
    // A proof bounds the answer from both sides: with winsWithin 4 and failsUpTo 2, a limit of 4
    // or more wins, 2 or less fails, and only 3 is searched.
    if (moves >= known->second.winsWithin) return true;
    if (moves <= known->second.failsUpTo) return false;
  }
  OrderAttackerMoves(board, candidates, ply);
  bool wins = false;
  for (const Move move : candidates) {
    Make(board, move);
    wins = DefenderLoses(board, moves - 1, ply + 1);
    board.UnmakeMove(move, true);
    if (wins) {
      if (ply < maxPly) killers[ply] = move;
      break;
    }
  }
  // The bounds only tighten: a win can lower winsWithin and a failure can raise failsUpTo.
  Proof& proof = proofs[board.ZobristKey];
  if (wins) proof.winsWithin = static_cast<uint8_t>(std::min<int>(proof.winsWithin, moves));
  else proof.failsUpTo = static_cast<uint8_t>(std::max<int>(proof.failsUpTo, moves));
  return wins;
}

bool MateSolver::DefenderLoses(Board& board, int moves, int ply) {
  MoveList replies;
  generator.GenerateMoves(board, replies);
  // InCheck takes no board, so it is read straight after GenerateMoves, before the recursion uses
  // the same generator on other positions.
  if (replies.Empty()) return generator.InCheck();  // mated already; stalemate saves the defender
  if (moves == 0) return false;
  OrderDefenderMoves(board, replies, ply);
  for (const Move reply : replies) {
    Make(board, reply);
    const bool lost = AttackerWins(board, moves, ply + 1);
    board.UnmakeMove(reply, true);
    if (!lost) {
      if (ply < maxPly) killers[ply] = reply;
      return false;
    }
  }
  return true;
}

// The move that won at this depth before, then checks, then captures: mates are mostly forcing.
void MateSolver::OrderAttackerMoves(Board& board, MoveList& moves, int ply) {
  std::array<int, MoveList::maxMoves> rank{};
  for (int i = 0; i < moves.Count(); i++) {
    const Move move = moves[i];
    int score = board.Square[move.TargetSquare()] != 0 ? 1 : 0;
    // Calls the board directly rather than Make, so trying moves out for the ordering uses up no
    // node budget.
    board.MakeMove(move, true);
    if (SideToMoveInCheck(board)) score += 2;
    board.UnmakeMove(move, true);
    // 8 outweighs the 3 of a capture that gives check, so the killer leads; the stable sort keeps
    // equal ranks in generated order.
    if (ply < maxPly && move == killers[ply]) score += 8;
    rank[i] = score;
  }
  std::array<int, MoveList::maxMoves> order{};
  for (int i = 0; i < moves.Count(); i++) order[i] = i;
  std::stable_sort(order.begin(), order.begin() + moves.Count(), [&](int a, int b) { return rank[a] > rank[b]; });
  MoveList sorted;
  for (int i = 0; i < moves.Count(); i++) sorted.Add(moves[order[i]]);
  moves = sorted;
}

// The reply that refuted here before, then captures: the usual ways out of a threatened mate.
void MateSolver::OrderDefenderMoves(const Board& board, MoveList& moves, int ply) const {
  const Move killer = ply < maxPly ? killers[ply] : Move();
  std::stable_partition(moves.begin(), moves.end(), [&](Move move) {
    return move == killer || board.Square[move.TargetSquare()] != 0;
  });
  // The second pass lifts the killer over the captures: quiet a, capture b, killer c become b, c,
  // a and then c, b, a.
  std::stable_partition(moves.begin(), moves.end(), [&](Move move) { return move == killer; });
}

}  // namespace Chess
