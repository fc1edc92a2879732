#include "players/player_search.h"

#include <chrono>
#include <utility>

namespace Chess::Game {
namespace {

// How often an end request is repeated while the search has not reported yet.
constexpr std::chrono::milliseconds endRequestInterval{1};

}  // namespace

PlayerSearch::PlayerSearch(Board& board, const AISettings& settings, Report onSearchComplete)
    : search(board, settings), settings(settings), onSearchComplete(std::move(onSearchComplete)) {
  search.onSearchComplete.Add([this](Move move) {
    if (cancelSearchTimer) cancelSearchTimer->Cancel();
    reportedMove = move;
  });
}

PlayerSearch::~PlayerSearch() { EndSearchAndWait(); }

void PlayerSearch::StartSearch() {
  JoinFinishedWorker();
  RunAndReport();
}

void PlayerSearch::StartThreadedSearch() {
  JoinFinishedWorker();
  cancelSearchTimer = std::make_shared<CancellationSource>();
  searching.store(true, std::memory_order_relaxed);
  worker = std::thread([this] {
    RunAndReport();
    searching.store(false, std::memory_order_release);
  });
  if (!settings.endlessSearchMode) EndSearchAfter(std::chrono::milliseconds(settings.searchTimeMillis));
}

void PlayerSearch::TimeOutThreadedSearch() {
  if (cancelSearchTimer && cancelSearchTimer->IsCancelled()) return;
  search.EndSearch();
  // The request may have come before the worker began its search, which then forgets it. A timed
  // search still has its time-out to end it; an endless one is ended from the timer thread.
  if (IsSearching() && !searchTimeOut) EndSearchAfter(std::chrono::milliseconds(0));
}

void PlayerSearch::EndSearchAndWait() {
  dropReport.store(true, std::memory_order_relaxed);
  // A search clears its end request when it begins, so one that lands before the worker got that
  // far would be lost: repeat it until the worker is done.
  while (IsSearching()) {
    search.EndSearch();
    std::this_thread::sleep_for(endRequestInterval);
  }
  JoinFinishedWorker();
  dropReport.store(false, std::memory_order_relaxed);
}

void PlayerSearch::RunAndReport() {
  search.StartSearch();
  if (!dropReport.load(std::memory_order_relaxed)) onSearchComplete(reportedMove);
}

void PlayerSearch::JoinFinishedWorker() {
  if (worker.joinable()) worker.join();
  searchTimeOut.reset();
}

void PlayerSearch::EndSearchAfter(std::chrono::milliseconds delay) {
  searchTimeOut = std::make_unique<OneShotDelay>(delay, cancelSearchTimer, [this, reported = cancelSearchTimer] {
    // The same lost-request race as in EndSearchAndWait; the report cancels the source.
    do {
      search.EndSearch();
    } while (!reported->WaitForCancellation(endRequestInterval));
  });
}

}  // namespace Chess::Game
