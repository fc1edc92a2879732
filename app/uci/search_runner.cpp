#include "uci/search_runner.h"

#include <sstream>

#include "chess/move_generator.h"
#include "uci/perft.h"
#include "uci/search_report.h"

namespace Uci {

SearchRunner::SearchRunner(LineWriter writeLine) : writeLine(std::move(writeLine)) { CreateSearch(); }

SearchRunner::~SearchRunner() { Stop(); }

void SearchRunner::CreateSearch() {
  search = std::make_unique<Chess::Search>(board, settings);
  // On the search thread, where the search's fields may be read.
  search->onIterationComplete.Add([this] {
    writeLine(InfoLine({search->currentIterativeSearchDepth, search->bestEval, search->numNodes + search->numQNodes,
                        search->ElapsedMillis(), search->bestMove}));
  });
}

void SearchRunner::ForgetPreviousSearches() {
  JoinThreads();
  CreateSearch();
}

bool SearchRunner::IsBusy() const {
  std::lock_guard lock(stateMutex);
  return busy;
}

bool SearchRunner::EndsByItself() const {
  std::lock_guard lock(stateMutex);
  return !Holding();
}

void SearchRunner::Launch(std::function<void()> job) {
  {
    std::lock_guard lock(stateMutex);
    busy = true;
    workDone = false;
    stopRequested = false;
  }
  workThread = std::thread(std::move(job));
}

void SearchRunner::StartSearch(const Chess::Board& position, const Chess::AISettings& searchSettings,
                               const SearchLimits& searchLimits) {
  JoinThreads();
  board = position;
  settings = searchSettings;
  limits = searchLimits;
  search->nodeLimit = limits.nodes;
  search->rootMoves = limits.rootMoves;
  pondering = limits.ponder;
  deadline.reset();
  if (limits.timeMillis && !pondering) deadline = Clock::now() + std::chrono::milliseconds(*limits.timeMillis);
  Launch([this] { RunSearch(); });
  if (limits.timeMillis) timerThread = std::thread([this] { RunTimer(); });
}

void SearchRunner::StartPerft(const Chess::Board& position, int depth) {
  JoinThreads();
  board = position;
  limits = SearchLimits{};
  pondering = false;
  stopPerft.store(false, std::memory_order_relaxed);
  Launch([this, depth] { RunPerft(depth); });
}

// The best move of the last completed iteration; else the first root move the search tried (a
// search ended before any root move was searched through); else, for a search stopped before it
// even ordered the root, the first legal move.
Chess::Move SearchRunner::Answer() {
  if (!search->bestMove.IsInvalid()) return search->bestMove;
  if (!search->firstRootMove.IsInvalid()) return search->firstRootMove;
  Chess::MoveGenerator generator;
  const Chess::MoveList moves = generator.GenerateMoves(board);
  if (moves.Empty()) return Chess::Move::InvalidMove();
  if (limits.rootMoves.empty()) return moves[0];
  return limits.rootMoves.front();
}

void SearchRunner::RunSearch() {
  search->StartSearch();
  const Chess::Move answer = Answer();
  FinishWork();
  {
    std::unique_lock lock(stateMutex);
    // A finished game, a proven mate or the depth limit does not end "go infinite": stop does.
    stateChanged.wait(lock, [this] { return !Holding(); });
    NotBusy();
  }
  writeLine(BestMoveLine(answer));
}

void SearchRunner::RunPerft(int depth) {
  const std::optional<PerftCounts> counts = PerftDivide(board, depth, stopPerft);
  FinishWork();
  {
    std::lock_guard lock(stateMutex);
    NotBusy();
  }
  if (!counts) {
    writeLine("info string perft stopped");
  } else {
    std::ostringstream text;
    uint64_t total = 0;
    for (const auto& [name, count] : *counts) {
      text << name << ": " << count << '\n';
      total += count;
    }
    text << '\n' << "Nodes searched: " << total << '\n';
    writeLine(text.str());
  }
}

// Before the last line goes out, so a GUI that answers it at once finds the runner free: whoever
// starts the next job, or stops this one, joins this thread first and so waits for that line.
void SearchRunner::NotBusy() {
  busy = false;
  stateChanged.notify_all();
}

void SearchRunner::FinishWork() {
  std::lock_guard lock(stateMutex);
  workDone = true;
  stateChanged.notify_all();
}

void SearchRunner::RunTimer() {
  std::unique_lock lock(stateMutex);
  while (!workDone) {
    if (!deadline) {
      stateChanged.wait(lock);  // until ponderhit sets the deadline, or the work ends
    } else if (Clock::now() < *deadline) {
      stateChanged.wait_until(lock, *deadline);
    } else {
      EndWorkAndWait(lock);
    }
  }
}

void SearchRunner::PonderHit() {
  std::lock_guard lock(stateMutex);
  if (!pondering) return;
  pondering = false;
  if (limits.timeMillis) deadline = Clock::now() + std::chrono::milliseconds(*limits.timeMillis);
  stateChanged.notify_all();
}

void SearchRunner::Stop() {
  {
    std::unique_lock lock(stateMutex);
    stopRequested = true;
    stateChanged.notify_all();
    EndWorkAndWait(lock);
    stateChanged.wait(lock, [this] { return !busy; });
  }
  JoinThreads();
}

// The search clears its abort flag when it begins, so a request that came before that is lost:
// repeat it until the work has ended.
void SearchRunner::EndWorkAndWait(std::unique_lock<std::mutex>& lock) {
  while (!workDone) {
    search->EndSearch();
    stopPerft.store(true, std::memory_order_relaxed);
    stateChanged.wait_for(lock, std::chrono::milliseconds(1));
  }
}

void SearchRunner::Wait() { JoinThreads(); }

void SearchRunner::JoinThreads() {
  if (workThread.joinable()) workThread.join();
  if (timerThread.joinable()) timerThread.join();
}

}  // namespace Uci
