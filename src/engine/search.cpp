#include "engine/search.h"

#include <algorithm>
#include <limits>

#include "chess/fen_utility.h"
#include "chess/move_list.h"
#include "chess/pgn_creator.h"
#include "chess/zobrist.h"

namespace Chess {

Search::Search(Board& board, const AISettings& settings)
    : board(board),
      settings(settings),
      tt(board, transpositionTableSize),
      moveOrdering(moveGenerator, tt),
      publishedDiagnostics(std::make_shared<SearchDiagnostics>()) {}

std::shared_ptr<SearchDiagnostics> Search::Diagnostics() const {
  std::lock_guard lock(publishedDiagnosticsMutex);
  return publishedDiagnostics;
}

void Search::PublishDiagnostics() {
  auto copy = std::make_shared<SearchDiagnostics>(diagnosticsInProgress);
  std::lock_guard lock(publishedDiagnosticsMutex);
  publishedDiagnostics = std::move(copy);
}

int64_t Search::ElapsedMillis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - searchStart)
      .count();
}

void Search::InitDebugInfo() {
  searchStart = std::chrono::steady_clock::now();
  currentRootMove = invalidMove;
  currentRootMoveNumber = 0;
  selectiveDepth = 0;
  nextNodeCheck = std::min(nodeLimit, progressInterval);
  numNodes = 0;
  numQNodes = 0;
  numCutoffs = 0;
  numTranspositions = 0;
}

void Search::StartSearch() {
  InitDebugInfo();
  bestEval = bestEvalThisIteration = 0;
  bestMove = bestMoveThisIteration = firstRootMove = invalidMove;
  tt.enabled = settings.useTranspositionTable;
  if (settings.clearTTEachMove) tt.Clear();
  moveGenerator.promotionsToGenerate = settings.promotionsToSearch;
  currentIterativeSearchDepth = 0;
  rootPlyCount = board.plyCount;
  bestLine.clear();
  abortSearch.store(false, std::memory_order_relaxed);
  diagnosticsInProgress = SearchDiagnostics{};
  PublishDiagnostics();

  // A finished game has nothing to search; iterating on it would only spin until the depth limit.
  if (RootHasLegalMoves()) {
    if (settings.useIterativeDeepening) {
      RunIterativeDeepening();
    } else {
      SearchMoves(settings.depth, 0, negativeInfinity, positiveInfinity);
      bestMove = bestMoveThisIteration;
      bestEval = bestEvalThisIteration;
      bestLine.assign(pvTable.Line(0).begin(), pvTable.Line(0).end());
    }
  }

  PublishDiagnostics();
  onSearchComplete.Raise(bestMove);
  if (!settings.useThreading) LogDebugInfo();
}

std::vector<Move> Search::PrincipalVariation() {
  // The root's line is that of the best move: the table answered the root when they differ.
  std::vector<Move> line;
  if (!bestLine.empty() && bestLine.front() == bestMove)
    line = bestLine;
  else if (!bestMove.IsInvalid())
    line = {bestMove};
  std::vector<uint64_t> keys = {board.ZobristKey};
  for (const Move move : line) {
    board.MakeMove(move, true);
    keys.push_back(board.ZobristKey);
  }
  // The search's line ends where a child was answered by the table, or at the horizon. A table
  // switched off holds what earlier searches left.
  while (tt.enabled && !line.empty() && line.size() < PrincipalVariationTable::maxPlies) {
    const TranspositionTable::Entry& entry = tt.StoredEntry();
    if (entry.key != board.ZobristKey || !IsLegalHere(entry.move)) break;
    board.MakeMove(entry.move, true);
    line.push_back(entry.move);
    // A line that comes back to one of its positions would go round for ever.
    if (std::find(keys.begin(), keys.end(), board.ZobristKey) != keys.end()) break;
    keys.push_back(board.ZobristKey);
  }
  for (auto move = line.rbegin(); move != line.rend(); ++move) board.UnmakeMove(*move, true);
  return line;
}

bool Search::IsLegalHere(Move move) {
  if (move.IsInvalid()) return false;
  MoveList moves;
  moveGenerator.GenerateMoves(board, moves);
  return std::find(moves.begin(), moves.end(), move) != moves.end();
}

bool Search::RootHasLegalMoves() {
  MoveList moves;
  moveGenerator.GenerateMoves(board, moves);
  return !moves.Empty();
}

void Search::RunIterativeDeepening() {
  const int targetDepth = settings.useFixedDepthSearch ? settings.depth : std::numeric_limits<int>::max();
  for (int depth = 1; depth <= targetDepth; depth++) {
    SearchMoves(depth, 0, negativeInfinity, positiveInfinity);
    // An interrupted iteration is dropped: the last completed one stands.
    if (Aborted()) return;
    currentIterativeSearchDepth = depth;
    bestMove = bestMoveThisIteration;
    bestEval = bestEvalThisIteration;
    RecordCompletedIteration(depth);
    onIterationComplete.Raise();
    if (IsMateScore(bestEval) && !settings.endlessSearchMode) return;
    if (depth == targetDepth) return;  // keeps the increment from overflowing
  }
}

void Search::RecordCompletedIteration(int depth) {
  bestLine.assign(pvTable.Line(0).begin(), pvTable.Line(0).end());
  diagnosticsInProgress.lastCompletedDepth = depth;
  diagnosticsInProgress.move = bestMove.Name();
  diagnosticsInProgress.eval = bestEval;
  diagnosticsInProgress.moveVal =
      bestMove.IsInvalid() ? std::string() : PGNCreator::NotationFromMove(FenUtility::CurrentFen(board), bestMove);
  PublishDiagnostics();
}

// Keeps the order: the allowed moves are tried as the ordering ranked them.
void Search::KeepRootMoves(MoveList& moves) const {
  MoveList kept;
  for (const Move move : moves)
    if (std::find(rootMoves.begin(), rootMoves.end(), move) != rootMoves.end()) kept.Add(move);
  moves = kept;
}

// The key the board will have after the move, but for castling rights and the en-passant file of
// a double push: close enough to find the table slot a prefetch should load.
uint64_t Search::KeyAfter(Move move) const {
  const int us = board.ColourToMoveIndex;
  const int from = move.StartSquare();
  const int to = move.TargetSquare();
  const int moving = Piece::PieceType(board.Square[from]);
  const int captured = Piece::PieceType(board.Square[to]);
  uint64_t key = board.ZobristKey ^ Zobrist::sideToMove ^ Zobrist::piecesArray[moving][us][from] ^
                 Zobrist::piecesArray[moving][us][to];
  if (captured != Piece::None) key ^= Zobrist::piecesArray[captured][1 - us][to];
  if (const int file = board.EnPassantFile(); file != 0) key ^= Zobrist::enPassantFile[file];
  return key;
}

bool Search::RepeatsGamePosition() const {
  const auto& history = board.RepetitionPositionHistory;
  return std::find(history.begin(), history.end(), board.ZobristKey) != history.end();
}

// The node limit and the progress events share one comparison per node.
bool Search::NodeCountEndsSearch() {
  const int64_t nodes = numNodes + numQNodes;
  if (nodes >= nodeLimit) {
    EndSearch();
    return true;
  }
  nextNodeCheck = std::min(nodeLimit, nodes + progressInterval);
  onProgress.Raise();
  return false;
}

int Search::SearchMoves(int depth, int plyFromRoot, int alpha, int beta) {
  pvTable.Clear(plyFromRoot);
  if (Aborted()) return 0;
  if (numNodes + numQNodes >= nextNodeCheck && NodeCountEndsSearch()) return 0;
  selectiveDepth = std::max(selectiveDepth, plyFromRoot);
  // The table's answer for the root may be a move outside the ones allowed there.
  const bool restrictedRoot = plyFromRoot == 0 && !rootMoves.empty();

  if (plyFromRoot > 0) {
    // Only positions actually played count: moves made inside the search are not in the history.
    if (RepeatsGamePosition()) return 0;
    // No line from here can beat a mate already found closer to the root.
    alpha = std::max(alpha, -immediateMateScore + plyFromRoot);
    beta = std::min(beta, immediateMateScore - plyFromRoot);
    if (alpha >= beta) return alpha;
  }

  const int ttValue = restrictedRoot ? TranspositionTable::lookupFailed : tt.LookupEvaluation(depth, plyFromRoot, alpha, beta);
  if (ttValue != TranspositionTable::lookupFailed) {
    numTranspositions++;
    if (plyFromRoot == 0) {
      bestMoveThisIteration = tt.GetStoredMove();
      bestEvalThisIteration = tt.StoredEntry().value;
    }
    return ttValue;
  }

  // depth below 0 only comes from a bad setting; treating it as 0 keeps the recursion finite.
  if (depth <= 0) return QuiescenceSearch(alpha, beta);

  MoveList moves;
  moveGenerator.GenerateMoves(board, moves);
  if (moves.Empty()) return moveGenerator.InCheck() ? -(immediateMateScore - plyFromRoot) : 0;
  moveOrdering.OrderMoves(board, moves, settings.useTranspositionTable);
  if (restrictedRoot) KeepRootMoves(moves);
  if (plyFromRoot == 0 && !moves.Empty()) firstRootMove = moves[0];

  int evalType = TranspositionTable::UpperBound;
  Move bestMoveInThisPosition = invalidMove;
  for (int i = 0; i < moves.Count(); i++) {
    const Move move = moves[i];
    if (plyFromRoot == 0) {
      currentRootMove = move;
      currentRootMoveNumber = i + 1;
    }
    // The next child's slot loads while this child is searched.
    if (i + 1 < moves.Count()) tt.Prefetch(KeyAfter(moves[i + 1]));
    board.MakeMove(move, true);
    if (i == 0) tt.Prefetch();
    const int score = -SearchMoves(depth - 1, plyFromRoot + 1, -beta, -alpha);
    board.UnmakeMove(move, true);
    numNodes++;

    // Scores below an abort are meaningless: store nothing, and leave the root result as it stood.
    if (Aborted()) return 0;

    if (score >= beta) {
      tt.StoreEvaluation(depth, plyFromRoot, beta, TranspositionTable::LowerBound, move);
      numCutoffs++;
      return beta;
    }
    // Strictly greater: among equal scores the earlier move in the ordered list stays best.
    if (score > alpha) {
      evalType = TranspositionTable::Exact;
      bestMoveInThisPosition = move;
      alpha = score;
      pvTable.Update(plyFromRoot, move);
      if (plyFromRoot == 0) {
        bestMoveThisIteration = move;
        bestEvalThisIteration = score;
      }
    }
  }

  // A score over some root moves only is no score of the position.
  if (!restrictedRoot) tt.StoreEvaluation(depth, plyFromRoot, alpha, evalType, bestMoveInThisPosition);
  return alpha;
}

// No abort, repetition, table or mate checks here: a node without captures keeps its static score.
int Search::QuiescenceSearch(int alpha, int beta) {
  selectiveDepth = std::max(selectiveDepth, board.plyCount - rootPlyCount);
  const int standPat = evaluation.Evaluate(board);
  diagnosticsInProgress.numPositionsEvaluated++;
  if (standPat >= beta) return beta;
  if (standPat > alpha) alpha = standPat;

  MoveList moves;
  moveGenerator.GenerateMoves(board, moves, false);
  moveOrdering.OrderMoves(board, moves, false);
  for (const Move move : moves) {
    board.MakeMove(move, true);
    const int score = -QuiescenceSearch(-beta, -alpha);
    board.UnmakeMove(move, true);
    numQNodes++;
    if (score >= beta) {
      numCutoffs++;
      return beta;
    }
    if (score > alpha) alpha = score;
  }
  return alpha;
}

}  // namespace Chess
