#include "engine/mate_solver.h"

#include <algorithm>
#include <bit>

#include "chess/bitboard_utility.h"
#include "chess/piece.h"
#include "chess/precomputed_move_data.h"
#include "chess/square_attacks.h"
#include "engine/checking_moves.h"
#include "engine/one_move_mates.h"
#include "engine/remembered_move.h"

namespace Chess {

namespace {
// The clock is read only every few thousand nodes; the flag alone would be cheap enough for every node.
constexpr uint64_t stopCheckInterval = 4096;

// Rough worth of a captured piece, by type, for ordering only.
constexpr int captureValue[8] = {0, 0, 1, 3, 0, 3, 5, 9};

// Orders `moves` by descending rank, ties kept in generation order. Insertion sort: the lists are
// short, and most moves share the lowest rank.
void SortByRank(MoveList& moves, int* rank) {
  for (int i = 1; i < moves.Count(); i++) {
    const Move move = moves[i];
    const int score = rank[i];
    int j = i;
    for (; j > 0 && rank[j - 1] < score; j--) {
      moves[j] = moves[j - 1];
      rank[j] = rank[j - 1];
    }
    moves[j] = move;
    rank[j] = score;
  }
}
// The squares the side to move's king can step to, counted up to `enough`.
int KingFlights(const Board& board, int enough) {
  const int us = board.ColourToMoveIndex;
  const int king = board.KingSquare[us];
  // The king leaves its square, so it shields none of the squares behind it from a slider.
  const uint64_t withoutKing = (board.colourBitboards[0] | board.colourBitboards[1]) & ~Bit(king);
  int flights = 0;
  for (uint64_t squares = PrecomputedMoveData::kingAttackBitboards[king] & ~board.colourBitboards[us];
       squares != 0 && flights < enough; squares &= squares - 1)
    flights += IsAttacked(board, std::countr_zero(squares), 1 - us, withoutKing) ? 0 : 1;
  return flights;
}

}  // namespace

MateSolver::MateSolver(uint64_t nodeBudget, const std::atomic<bool>* stop) : nodeBudget(nodeBudget), stopFlag(stop) {}

void MateSolver::StopWhen(const std::atomic<bool>* flag, std::chrono::steady_clock::time_point until) {
  stopFlag = flag;
  deadline = until;
}

void MateSolver::ThrowIfStopped() const {
  if ((stopFlag && stopFlag->load(std::memory_order_relaxed)) || std::chrono::steady_clock::now() >= deadline)
    throw SolverStopped();
}

void MateSolver::CountNode() {
  if (++nodes > nodeBudget) throw SolverBudgetExceeded();
  if (nodes % stopCheckInterval == 0) ThrowIfStopped();
}

void MateSolver::Make(Board& board, Move move) {
  CountNode();
  board.MakeMove(move, true);
}

bool MateSolver::IsCheckmate(Board& board) {
  return SideToMoveInCheck(board) && CheckedSideIsMated(board);
}

// Most checks leave the king a square to step to, and that is found without generating a move.
bool MateSolver::CheckedSideIsMated(Board& board) {
  if (KingFlights(board, 1) > 0) return false;
  MoveList replies;
  generator.GenerateMoves(board, replies);
  return replies.Empty();
}

// Each question looks at the stop first: most are answered in fewer nodes than lie between two
// looks during a proof.
bool MateSolver::MatesWithin(Board& board, int moves) {
  ThrowIfStopped();
  return moves >= 1 && AttackerWins(board, moves, 0);
}

int MateSolver::MateDistance(Board& board, int maxMoves) {
  ThrowIfStopped();
  for (int moves = 1; moves <= maxMoves; moves++)
    if (AttackerWins(board, moves, 0)) return moves;
  return 0;
}

Move MateSolver::MatingMove(Board& board, int moves) {
  if (!MatesWithin(board, moves)) return Move::InvalidMove();
  // A win within two moves or more is in the table with its move (unless a full table gave its
  // slot away since); a mate in one is not kept.
  if (const Proof* proof = proofs.Find(board.ZobristKey); proof && moves > 1 && !proof->move.IsInvalid())
    return proof->move;
  return WinningMoves(board, moves).front();
}

std::vector<Move> MateSolver::WinningMoves(Board& board, int moves) {
  ThrowIfStopped();
  std::vector<Move> winning;
  if (moves < 1) return winning;
  MoveList candidates;
  generator.GenerateMoves(board, candidates);
  const CheckingMoves checks(board);
  for (const Move move : candidates) {
    if (moves == 1 && !checks.GivesCheck(board, move)) continue;
    Make(board, move);
    const bool wins = DefenderLoses(board, moves - 1, 1);
    board.UnmakeMove(move, true);
    if (wins) winning.push_back(move);
  }
  return winning;
}

std::vector<std::pair<Move, int>> MateSolver::ReplyOutcomes(Board& board, int moves) {
  ThrowIfStopped();
  std::vector<std::pair<Move, int>> outcomes;
  MoveList replies;
  generator.GenerateMoves(board, replies);
  for (const Move reply : replies) {
    Make(board, reply);
    outcomes.emplace_back(reply, MateDistance(board, moves));
    board.UnmakeMove(reply, true);
  }
  return outcomes;
}

bool MateSolver::MatesInOne(Board& board, int ply) {
  const OneMoveMates mates(board);
  const MoveList& candidates = mates.Candidates();
  if (candidates.Empty()) return false;
  const Move killer = ply < maxPly ? killers[ply] : Move();
  // The mate that worked in a sibling position often works again.
  const bool killerFirst = std::find(candidates.begin(), candidates.end(), killer) != candidates.end();
  for (int i = killerFirst ? -1 : 0; i < candidates.Count(); i++) {
    const Move move = i < 0 ? killer : candidates[i];
    if (i >= 0 && killerFirst && move == killer) continue;
    CountNode();
    bool mate = false;
    switch (mates.Judge(board, move)) {
      case OneMoveMates::Verdict::Illegal:
      case OneMoveMates::Verdict::NoMate: break;
      case OneMoveMates::Verdict::Mate: mate = true; break;
      case OneMoveMates::Verdict::Unsure:
        board.MakeMove(move, true);
        mate = !MoverLeftKingInCheck(board) && IsCheckmate(board);
        board.UnmakeMove(move, true);
        break;
    }
    if (mate) {
      if (ply < maxPly) killers[ply] = move;
      return true;
    }
  }
  return false;
}

bool MateSolver::AttackerWins(Board& board, int moves, int ply) {
  if (moves == 1) return MatesInOne(board, ply);
  Move first = Move::InvalidMove();
  if (const Proof* known = proofs.Find(board.ZobristKey)) {
    if (moves >= known->provenWithin) return true;
    if (moves <= known->refutedUpTo) return false;
    first = known->move;
  }
  Move winner = Move::InvalidMove();
  // The move that settled this position at another depth usually settles it again: tried before
  // any generation.
  const bool triedFirst = CanPlayRemembered(board, first);
  if (triedFirst) {
    Make(board, first);
    const bool wins = !MoverLeftKingInCheck(board) && DefenderLoses(board, moves - 1, ply + 1);
    board.UnmakeMove(first, true);
    if (wins) winner = first;
  }
  if (winner.IsInvalid()) {
    MoveList candidates;
    generator.GenerateMoves(board, candidates);
    OrderAttackerMoves(board, candidates, first, ply);
    for (const Move move : candidates) {
      if (triedFirst && move == first) continue;
      Make(board, move);
      const bool wins = DefenderLoses(board, moves - 1, ply + 1);
      board.UnmakeMove(move, true);
      if (wins) {
        winner = move;
        break;
      }
    }
  }
  Proof& proof = proofs.Entry(board.ZobristKey);
  if (!winner.IsInvalid()) {
    if (ply < maxPly) killers[ply] = winner;
    proof.provenWithin = static_cast<uint8_t>(std::min<int>(proof.provenWithin, moves));
    proof.move = winner;
    return true;
  }
  proof.refutedUpTo = static_cast<uint8_t>(std::max<int>(proof.refutedUpTo, moves));
  return false;
}

bool MateSolver::DefenderLoses(Board& board, int moves, int ply) {
  if (moves == 0) return IsCheckmate(board);
  Move first = Move::InvalidMove();
  ProofTable& table = moves > 1 ? proofs : lastDefences;
  if (const Proof* known = table.Find(board.ZobristKey)) {
    if (moves >= known->provenWithin) return true;
    if (moves <= known->refutedUpTo) return false;
    first = known->move;
  }
  const Move killer = ply < maxPly ? killers[ply] : Move();
  // The escape found here before, or in a sibling position, before any generation: most
  // defences are settled by one of them.
  Move tried[2];
  int triedCount = 0;
  for (const Move remembered : {first, killer}) {
    if ((triedCount > 0 && remembered == tried[0]) || !CanPlayRemembered(board, remembered)) continue;
    Make(board, remembered);
    if (MoverLeftKingInCheck(board)) {
      board.UnmakeMove(remembered, true);
      continue;
    }
    const bool lost = AttackerWins(board, moves, ply + 1);
    board.UnmakeMove(remembered, true);
    tried[triedCount++] = remembered;
    if (!lost) return Escapes(board, remembered, moves, ply);
  }
  MoveList replies;
  generator.GenerateMoves(board, replies);
  if (replies.Empty()) return generator.InCheck();  // mated already; stalemate saves the defender
  OrderDefenderMoves(board, replies, first, ply);
  for (const Move reply : replies) {
    if (std::find(tried, tried + triedCount, reply) != tried + triedCount) continue;
    Make(board, reply);
    const bool lost = AttackerWins(board, moves, ply + 1);
    board.UnmakeMove(reply, true);
    if (!lost) return Escapes(board, reply, moves, ply);
  }
  Proof& proof = table.Entry(board.ZobristKey);
  proof.provenWithin = static_cast<uint8_t>(std::min<int>(proof.provenWithin, moves));
  return true;
}

bool MateSolver::Escapes(Board& board, Move reply, int moves, int ply) {
  if (ply < maxPly) killers[ply] = reply;
  Proof& proof = (moves > 1 ? proofs : lastDefences).Entry(board.ZobristKey);
  proof.refutedUpTo = static_cast<uint8_t>(std::max<int>(proof.refutedUpTo, moves));
  proof.move = reply;
  return false;
}

// The move that settled this position before, then the sibling's winner, then checks (those that
// leave the king fewest squares first, captures first among equals), then captures: mates are
// mostly forcing.
void MateSolver::OrderAttackerMoves(Board& board, MoveList& moves, Move first, int ply) {
  const CheckingMoves checks(board);
  const Move killer = ply < maxPly ? killers[ply] : Move();
  int rank[MoveList::maxMoves];
  for (int i = 0; i < moves.Count(); i++) {
    const Move move = moves[i];
    int score = captureValue[Piece::PieceType(board.Square[move.TargetSquare()])];
    if (checks.GivesCheck(board, move)) {
      board.MakeMove(move, true);
      score += 100 + 10 * (8 - KingFlights(board, 8));
      board.UnmakeMove(move, true);
    }
    if (move == killer) score += 1000;
    if (move == first) score += 10000;
    rank[i] = score;
  }
  SortByRank(moves, rank);
}

// The reply that escaped here before, then the sibling's escape, then captures: the usual ways
// out of a threatened mate.
void MateSolver::OrderDefenderMoves(const Board& board, MoveList& moves, Move first, int ply) const {
  const Move killer = ply < maxPly ? killers[ply] : Move();
  int rank[MoveList::maxMoves];
  for (int i = 0; i < moves.Count(); i++) {
    const Move move = moves[i];
    int score = captureValue[Piece::PieceType(board.Square[move.TargetSquare()])];
    if (move == killer) score += 1000;
    if (move == first) score += 10000;
    rank[i] = score;
  }
  SortByRank(moves, rank);
}

}  // namespace Chess
