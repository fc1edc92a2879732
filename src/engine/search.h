#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"
#include "chess/move_generator.h"
#include "engine/ai_settings.h"
#include "engine/evaluation.h"
#include "engine/mate_score.h"
#include "engine/move_ordering.h"
#include "engine/principal_variation.h"
#include "engine/search_diagnostics.h"
#include "engine/transposition_table.h"
#include "platform/core/event.h"

namespace Chess {

// Finds the best move for the side to move: fail-hard negamax alpha-beta with iterative deepening,
// a transposition table, move ordering, quiescence over captures and mate-distance pruning. A
// return to a position of the game's history scores as a draw.
//
// StartSearch runs on whichever thread calls it (a player's worker thread, or the main thread) and
// creates no thread itself. EndSearch may come from any thread; the search notices it at the next
// node. While a search runs, nothing else may touch its board.
class Search {
 public:
  static constexpr int transpositionTableSize = 64000;
  static constexpr int immediateMateScore = Chess::immediateMateScore;
  static constexpr int positiveInfinity = 9999999;
  static constexpr int negativeInfinity = -9999999;

  // Keeps both references: the board is searched in place, the settings are read at every search.
  Search(Board& board, const AISettings& settings);
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  // One complete search on the calling thread; raises onSearchComplete before it returns.
  void StartSearch();
  void EndSearch() { abortSearch.store(true, std::memory_order_relaxed); }
  // (bestMove, bestEval), for developer tools.
  std::pair<Move, int> GetSearchResult() const { return {bestMove, bestEval}; }

  // The record of the current or latest search. A new record replaces it at the start of every
  // search; the search itself never changes a record it has handed out, so any thread may read it.
  std::shared_ptr<SearchDiagnostics> Diagnostics() const;

  // Milliseconds since the current or latest search started; on the searching thread.
  int64_t ElapsedMillis() const;

  // The line the search expects from the root: the best line of the last completed iteration (or
  // of the one search without iterative deepening), continued through the table's moves where
  // that line ends. Empty when there is no best move. Plays the moves on the board and takes them
  // back, so only on the searching thread, from its events or after StartSearch returned.
  std::vector<Move> PrincipalVariation();
  // Per mille of the table in use, from a sample of its entries.
  int HashFull() const { return tt.HashFull(); }

  // Raised on the searching thread: once at the end of every search with the best move, and after
  // every completed iteration of iterative deepening (read the fields below from the listener).
  Platform::Event<Move> onSearchComplete;
  Platform::Event<> onIterationComplete;
  // Raised on the searching thread every progressInterval nodes or so, for a report of a search
  // in progress: it may read the counters and the root move fields below, not the board.
  static constexpr int64_t progressInterval = 4096;
  Platform::Event<> onProgress;

  // Set before StartSearch by a caller that needs them (the UCI session); the game leaves them be.
  // The search ends, as by EndSearch, once it has searched this many nodes (quiescence included).
  int64_t nodeLimit = std::numeric_limits<int64_t>::max();
  // When not empty, the root tries only these moves (each one legal there).
  std::vector<Move> rootMoves;

  // Written by the searching thread: read them from its events or after StartSearch returned.
  Move bestMove = Move::InvalidMove();
  int bestEval = 0;
  int currentIterativeSearchDepth = 0;
  // The first move the root tries, once its moves are ordered: the answer left when a search ends
  // before any root move has been searched through.
  Move firstRootMove = Move::InvalidMove();
  // The root move being searched and its place in the root's order, from 1.
  Move currentRootMove = Move::InvalidMove();
  int currentRootMoveNumber = 0;
  // The most plies from the root any node of this search was, quiescence included.
  int selectiveDepth = 0;
  // 64-bit: an endless search passes 2^31 nodes within minutes.
  int64_t numNodes = 0;
  int64_t numQNodes = 0;
  int64_t numCutoffs = 0;
  int64_t numTranspositions = 0;

 private:
  void InitDebugInfo();
  bool RootHasLegalMoves();
  bool NodeCountEndsSearch();
  bool IsLegalHere(Move move);
  void RunIterativeDeepening();
  void RecordCompletedIteration(int depth);
  int SearchMoves(int depth, int plyFromRoot, int alpha, int beta);
  int QuiescenceSearch(int alpha, int beta);
  bool RepeatsGamePosition() const;
  void KeepRootMoves(MoveList& moves) const;
  uint64_t KeyAfter(Move move) const;
  bool Aborted() const { return abortSearch.load(std::memory_order_relaxed); }
  void PublishDiagnostics();
  void LogDebugInfo() const;
  void AnnounceMate() const;

  Board& board;
  const AISettings& settings;
  TranspositionTable tt;
  MoveGenerator moveGenerator;
  MoveOrdering moveOrdering;
  Evaluation evaluation;

  Move bestMoveThisIteration = Move::InvalidMove();
  int bestEvalThisIteration = 0;
  // The node count at which the node limit or the next progress event is due.
  int64_t nextNodeCheck = 0;
  int rootPlyCount = 0;
  PrincipalVariationTable pvTable;
  // The root's line when the best move was last taken from an iteration.
  std::vector<Move> bestLine;
  std::atomic<bool> abortSearch = false;
  static constexpr Move invalidMove = Move::InvalidMove();

  // The search fills its own record and publishes copies, so readers on other threads never see
  // one that is being written.
  SearchDiagnostics diagnosticsInProgress;
  mutable std::mutex publishedDiagnosticsMutex;
  std::shared_ptr<SearchDiagnostics> publishedDiagnostics;

  std::chrono::steady_clock::time_point searchStart = std::chrono::steady_clock::now();
};

}  // namespace Chess
