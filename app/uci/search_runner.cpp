#include "uci/search_runner.h"

#include <chrono>

#include "uci/search_report.h"

namespace Uci {

SearchRunner::SearchRunner(LineWriter writeLine) : writeLine(std::move(writeLine)) { CreateSearch(); }

SearchRunner::~SearchRunner() { Stop(); }

void SearchRunner::CreateSearch() {
  search = std::make_unique<Chess::Search>(board, settings);
  // Both run on the search thread, where the search's fields may be read.
  search->onIterationComplete.Add([this] {
    writeLine(InfoLine({search->currentIterativeSearchDepth, search->bestEval, search->numNodes + search->numQNodes,
                        search->ElapsedMillis(), search->bestMove}));
  });
  search->onSearchComplete.Add([this](Chess::Move move) { writeLine(BestMoveLine(move)); });
}

void SearchRunner::ForgetPreviousSearches() {
  JoinThreads();
  CreateSearch();
}

bool SearchRunner::IsSearching() const {
  std::lock_guard lock(stateMutex);
  return !searchHasEnded;
}

void SearchRunner::Start(const Chess::Board& position, const Chess::AISettings& searchSettings,
                         std::optional<int> timeLimitMillis) {
  JoinThreads();
  board = position;
  settings = searchSettings;
  {
    std::lock_guard lock(stateMutex);
    searchHasEnded = false;
  }
  searchThread = std::thread([this] { RunSearch(); });
  if (timeLimitMillis) timerThread = std::thread([this, millis = *timeLimitMillis] { RunTimer(millis); });
}

void SearchRunner::RunSearch() {
  search->StartSearch();
  {
    std::lock_guard lock(stateMutex);
    searchHasEnded = true;
  }
  searchEnded.notify_all();
}

void SearchRunner::RunTimer(int timeLimitMillis) {
  std::unique_lock lock(stateMutex);
  if (!searchEnded.wait_for(lock, std::chrono::milliseconds(timeLimitMillis), [this] { return searchHasEnded; }))
    EndSearchAndWait(lock);
}

void SearchRunner::Stop() {
  {
    std::unique_lock lock(stateMutex);
    EndSearchAndWait(lock);
  }
  JoinThreads();
}

// The search clears its abort flag when it begins, so a request that came before that is lost:
// repeat it until the search has ended.
void SearchRunner::EndSearchAndWait(std::unique_lock<std::mutex>& lock) {
  while (!searchHasEnded) {
    search->EndSearch();
    searchEnded.wait_for(lock, std::chrono::milliseconds(1));
  }
}

void SearchRunner::Wait() { JoinThreads(); }

void SearchRunner::JoinThreads() {
  if (searchThread.joinable()) searchThread.join();
  if (timerThread.joinable()) timerThread.join();
}

}  // namespace Uci
