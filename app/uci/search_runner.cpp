#include "uci/search_runner.h"

#include <sstream>

#include "chess/move_generator.h"
#include "chess/perft.h"
#include "engine/mate_solver.h"
#include "uci/search_report.h"

namespace Uci {

SearchRunner::SearchRunner(LineWriter writeLine) : writeLine(std::move(writeLine)) { CreateSearch(); }

SearchRunner::~SearchRunner() { Stop(); }

void SearchRunner::CreateSearch() {
  search = std::make_unique<Chess::Search>(board, settings);
  // Both on the search thread, where the search's fields may be read.
  search->onIterationComplete.Add([this] { ReportIteration(search->currentIterativeSearchDepth); });
  search->onProgress.Add([this] { ReportProgress(); });
}

void SearchRunner::ReportIteration(int depth) {
  lastReportMillis = search->ElapsedMillis();
  writeLine(InfoLine({depth, search->selectiveDepth, search->bestEval, search->numNodes + search->numQNodes,
                      lastReportMillis, search->HashFull(), search->PrincipalVariation()}));
}

// A GUI shows a search that says nothing for long as hung: after the first second, a line at least
// every second, naming the root move being searched.
void SearchRunner::ReportProgress() {
  constexpr int64_t reportEveryMillis = 1000;
  const int64_t millis = search->ElapsedMillis();
  if (millis < reportEveryMillis || millis - lastReportMillis < reportEveryMillis) return;
  lastReportMillis = millis;
  const int depth = settings.useIterativeDeepening ? search->currentIterativeSearchDepth + 1 : settings.depth;
  writeLine(ProgressLine({depth, search->selectiveDepth, search->numNodes + search->numQNodes, millis,
                          search->HashFull(), search->currentRootMove, search->currentRootMoveNumber}));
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

void SearchRunner::StartSearchJob(const Chess::Board& position, const Chess::AISettings& searchSettings,
                                  const SearchLimits& searchLimits, std::function<void()> job) {
  JoinThreads();
  stopWork.store(false, std::memory_order_relaxed);
  board = position;
  settings = searchSettings;
  limits = searchLimits;
  search->nodeLimit = limits.nodes;
  search->rootMoves = limits.rootMoves;
  pondering = limits.ponder;
  deadline.reset();
  if (limits.timeMillis && !pondering) deadline = Clock::now() + std::chrono::milliseconds(*limits.timeMillis);
  Launch(std::move(job));
  if (limits.timeMillis) timerThread = std::thread([this] { RunTimer(); });
}

void SearchRunner::StartPerft(const Chess::Board& position, int depth) {
  JoinThreads();
  board = position;
  limits = SearchLimits{};
  pondering = false;
  stopWork.store(false, std::memory_order_relaxed);
  Launch([this, depth] { RunPerft(depth); });
}

void SearchRunner::StartSearch(const Chess::Board& position, const Chess::AISettings& searchSettings,
                               const SearchLimits& searchLimits) {
  StartSearchJob(position, searchSettings, searchLimits, [this] { RunSearch(); });
}

void SearchRunner::StartMateSearch(const Chess::Board& position, const Chess::AISettings& searchSettings,
                                   const SearchLimits& searchLimits, int moves) {
  StartSearchJob(position, searchSettings, searchLimits, [this, moves] { RunMateSearch(moves); });
}

// The best move of the last completed iteration; else the first root move the search tried (a
// search ended before any root move was searched through); else, for a search stopped before it
// even ordered the root, the first legal move.
Chess::Move SearchRunner::Answer() {
  if (!search->bestMove.IsInvalid()) return search->bestMove;
  if (!search->firstRootMove.IsInvalid()) return search->firstRootMove;
  return FirstLegalMove();
}

Chess::Move SearchRunner::FirstLegalMove() const {
  if (!limits.rootMoves.empty()) return limits.rootMoves.front();
  Chess::MoveGenerator generator;
  const Chess::MoveList moves = generator.GenerateMoves(board);
  return moves.Empty() ? Chess::Move::InvalidMove() : moves[0];
}

void SearchRunner::RunSearch() {
  lastReportMillis = 0;
  search->StartSearch();
  // Without iterative deepening no iteration reported the one search there was.
  if (!settings.useIterativeDeepening && !search->bestMove.IsInvalid()) ReportIteration(settings.depth);
  const Chess::Move answer = Answer();
  // The reply the line expects is the move to ponder on.
  const std::vector<Chess::Move> line = search->PrincipalVariation();
  const bool lineOfTheAnswer = line.size() >= 2 && line[0] == answer;
  Deliver(answer, lineOfTheAnswer ? line[1] : Chess::Move::InvalidMove());
}

void SearchRunner::RunMateSearch(int moves) {
  if (const std::optional<Chess::Move> mating = ProveMate(moves)) {
    Deliver(*mating);
  } else if (stopWork.load(std::memory_order_relaxed)) {
    Deliver(FirstLegalMove());  // stopped before anything was searched
  } else {
    RunSearch();
  }
}

// Faster than the search on mates (it orders by checks and king mobility and proves each defence
// only once), and exact: "no mate in n" is proven too. The answer goes out as soon as the mate
// distance is proven; the mating move comes with that proof. Every key is not listed: proving
// each other first move can cost many times the mate itself, and a GUI has no use for it (authors
// have `zelvar-tools solve`).
std::optional<Chess::Move> SearchRunner::ProveMate(int moves) {
  constexpr uint64_t nodeBudget = 50'000'000;
  const auto start = Clock::now();
  Chess::Board position = board;
  Chess::MateSolver solver(nodeBudget, &stopWork);
  try {
    const int distance = solver.MateDistance(position, moves);
    if (distance == 0) {
      writeLine("info string the exact mate solver proves no mate in " + std::to_string(moves) +
                " or fewer; the search picks the move");
      return std::nullopt;
    }
    const Chess::Move mating = solver.MatingMove(position, distance);
    const int plies = 2 * distance - 1;
    const int64_t millis = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    writeLine(InfoLine({plies, plies, Chess::immediateMateScore - plies, static_cast<int64_t>(solver.Nodes()), millis,
                        std::nullopt, {mating}}));
    writeLine("info string mate in " + std::to_string(distance) + " proven by the exact mate solver");
    return mating;
  } catch (const Chess::SolverBudgetExceeded&) {
    writeLine("info string the exact mate solver gave up after " + std::to_string(nodeBudget) +
              " nodes; the search picks the move");
  } catch (const Chess::SolverStopped&) {
  }
  return std::nullopt;
}

void SearchRunner::Deliver(Chess::Move answer, Chess::Move ponder) {
  FinishWork();
  {
    std::unique_lock lock(stateMutex);
    // A finished game, a proven mate or the depth limit does not end "go infinite": stop does.
    stateChanged.wait(lock, [this] { return !Holding(); });
    NotBusy();
  }
  writeLine(BestMoveLine(answer, ponder));
}

void SearchRunner::RunPerft(int depth) {
  const std::optional<Chess::PerftCounts> counts = Chess::PerftDivide(board, depth, stopWork);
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
    stopWork.store(true, std::memory_order_relaxed);
    stateChanged.wait_for(lock, std::chrono::milliseconds(1));
  }
}

void SearchRunner::Wait() { JoinThreads(); }

void SearchRunner::JoinThreads() {
  if (workThread.joinable()) workThread.join();
  if (timerThread.joinable()) timerThread.join();
}

}  // namespace Uci
