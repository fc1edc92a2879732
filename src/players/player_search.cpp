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
  // In endless mode there is no time-out, and none of an earlier search may keep an abort request
  // from ending this one.
  cancelSearchTimer = settings.endlessSearchMode ? nullptr : std::make_shared<CancellationSource>();
  searching.store(true, std::memory_order_relaxed);
  worker = std::thread([this] {
    RunAndReport();
    searching.store(false, std::memory_order_release);
  });
  if (!cancelSearchTimer) return;
  searchTimeOut = std::make_unique<OneShotDelay>(
      std::chrono::milliseconds(settings.searchTimeMillis), cancelSearchTimer,
      [this, reported = cancelSearchTimer] { EndUntilCancelled(search, *reported); });
}

void PlayerSearch::TimeOutThreadedSearch() {
  if (!cancelSearchTimer || !cancelSearchTimer->IsCancelled()) search.EndSearch();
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

void PlayerSearch::EndUntilCancelled(Search& search, const CancellationSource& reported) {
  // The same lost-request race as in EndSearchAndWait; the report cancels the time-out.
  do {
    search.EndSearch();
  } while (!reported.WaitForCancellation(endRequestInterval));
}

}  // namespace Chess::Game
