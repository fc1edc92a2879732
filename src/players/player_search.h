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
#include "platform/time/delay_timer.h"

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
  // On a worker thread; unless the settings ask for an endless search, a time-out on the timer
  // pool ends it after searchTimeMillis.
  void StartThreadedSearch();
  // Ends the running search, unless the latest threaded search has already reported. For abort
  // requests, on the thread that starts searches.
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
  // Ends the search from the timer pool once the delay has passed, unless it has reported by then.
  void EndSearchAfter(std::chrono::milliseconds delay);

  Search search;
  const AISettings& settings;
  Report onSearchComplete;
  Move reportedMove = Move::InvalidMove();
  // Cleared when a threaded search starts, set when a search reports: a time-out or abort request
  // that comes later has nothing left to end.
  std::atomic<bool> reported = false;
  std::atomic<bool> searching = false;
  std::atomic<bool> dropReport = false;
  // Started, replaced and let go of only on the thread that starts searches.
  Platform::Delay searchTimeOut;
  std::thread worker;
};

}  // namespace Chess::Game
