#include "players/player_search.h"

#include <utility>

namespace Chess::Game {
namespace {

// How often an end request is repeated while the search has not reported yet.
constexpr std::chrono::milliseconds endRequestInterval{1};

}  // namespace

PlayerSearch::PlayerSearch(Board& board, const AISettings& settings, Report onSearchComplete)
    : search(board, settings), settings(settings), onSearchComplete(std::move(onSearchComplete)) {
  search.onSearchComplete.Add([this](Move move) {
    reportedMove = move;
    reported.store(true, std::memory_order_release);
  });
}

PlayerSearch::~PlayerSearch() { EndSearchAndWait(); }

void PlayerSearch::StartSearch() {
  JoinFinishedWorker();
  RunAndReport();
}

void PlayerSearch::StartThreadedSearch() {
  JoinFinishedWorker();
  reported.store(false, std::memory_order_relaxed);
  searching.store(true, std::memory_order_relaxed);
  worker = std::thread([this] {
    RunAndReport();
    searching.store(false, std::memory_order_release);
  });
  if (!settings.endlessSearchMode) EndSearchAfter(std::chrono::milliseconds(settings.searchTimeMillis));
}

void PlayerSearch::TimeOutThreadedSearch() {
  if (reported.load(std::memory_order_acquire)) return;
  search.EndSearch();
  // The request may have come before the worker began its search, which then forgets it. A timed
  // search still has its time-out to end it; an endless one is ended from the timer pool.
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
  searchTimeOut = Platform::Delay();
}

void PlayerSearch::EndSearchAfter(std::chrono::milliseconds delay) {
  searchTimeOut = Platform::TimerPool::Shared().Start(delay, [this](Platform::DelayOutcome) {
    // The same lost-request race as in EndSearchAndWait.
    while (!reported.load(std::memory_order_acquire)) {
      search.EndSearch();
      std::this_thread::sleep_for(endRequestInterval);
    }
  });
}

}  // namespace Chess::Game
