#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "chess/board.h"
#include "chess/move.h"
#include "engine/ai_settings.h"
#include "engine/search.h"
#include "engine/search_diagnostics.h"
#include "players/cancellation_source.h"
#include "players/one_shot_delay.h"

namespace Chess::Game {

// A player's own search: run on the calling thread, or on a worker thread of its own that the
// settings' time limit ends. The best move goes to `onSearchComplete` once the search has finished
// with the board, on the thread that ran it.
class PlayerSearch {
 public:
  using Report = std::function<void(Move)>;

  PlayerSearch(Board& board, const AISettings& settings, Report onSearchComplete);
  PlayerSearch(const PlayerSearch&) = delete;
  PlayerSearch& operator=(const PlayerSearch&) = delete;
  ~PlayerSearch();

  // Synchronous: reports before it returns.
  void StartSearch();
  // On a worker thread; unless the settings ask for an endless search, a time-out ends it after
  // searchTimeMillis.
  void StartThreadedSearch();
  // Ends the running search unless its time-out has been cancelled because it already reported.
  // For abort requests, on the thread that starts searches.
  void TimeOutThreadedSearch();
  // Ends a running search, drops its report and returns once the worker and the time-out are gone.
  void EndSearchAndWait();

  // True from the start of a threaded search until its worker is done with the board. Read it on
  // the thread that starts searches.
  bool IsSearching() const { return searching.load(std::memory_order_acquire); }
  std::shared_ptr<SearchDiagnostics> Diagnostics() const { return search.Diagnostics(); }

 private:
  void RunAndReport();
  void JoinFinishedWorker();
  // Ends the search from the timer thread once the delay has passed, unless it has reported by then.
  void EndSearchAfter(std::chrono::milliseconds delay);

  Search search;
  const AISettings& settings;
  Report onSearchComplete;
  Move reportedMove = Move::InvalidMove();
  // Cancelled once the threaded search has reported; one per threaded search, replaced only while
  // no worker runs, since the worker reads it.
  std::shared_ptr<CancellationSource> cancelSearchTimer;
  std::unique_ptr<OneShotDelay> searchTimeOut;
  std::atomic<bool> searching = false;
  std::atomic<bool> dropReport = false;
  std::thread worker;
};

}  // namespace Chess::Game
