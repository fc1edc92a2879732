#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "chess/board.h"
#include "engine/ai_settings.h"
#include "engine/search.h"

namespace Uci {

// What holds a search beyond its settings.
struct SearchLimits {
  // Counted from the start, or from ponderhit while pondering.
  std::optional<int64_t> timeMillis;
  int64_t nodes = std::numeric_limits<int64_t>::max();
  // When not empty, the only root moves searched.
  std::vector<Chess::Move> rootMoves;
  // The bestmove waits for stop even once the search has ended ("go infinite").
  bool untilStop = false;
  // Searches as untilStop until ponderhit, which then starts the time.
  bool ponder = false;
};

// Runs the engine's search, or a perft count, on a thread of its own, so the session keeps reading
// commands meanwhile. It works on copies of the position and of the settings, taken at the start:
// the session may load another position or change options while it runs. A search reports one
// info line per completed iteration with its expected line, a progress line at least every second
// once it has run for one, and exactly one bestmove line with the reply it expects, through
// `writeLine` on its thread; that line names a legal move whenever the position has one. The table lives as long as
// the runner, as it does for a player across the moves of a game.
class SearchRunner {
 public:
  using LineWriter = std::function<void(const std::string&)>;

  explicit SearchRunner(LineWriter writeLine);
  ~SearchRunner();
  SearchRunner(const SearchRunner&) = delete;
  SearchRunner& operator=(const SearchRunner&) = delete;

  // Both only while IsBusy() is false.
  void StartSearch(const Chess::Board& position, const Chess::AISettings& searchSettings, const SearchLimits& limits);
  void StartPerft(const Chess::Board& position, int depth);
  // "go mate": the exact mate solver first, which proves the shortest mate within `moves` and
  // answers with a move that forces it; when it finds none (or gives up), the search as
  // StartSearch runs it.
  void StartMateSearch(const Chess::Board& position, const Chess::AISettings& searchSettings,
                       const SearchLimits& limits, int moves);
  // A ponder search becomes a timed one; the bestmove follows as soon as the search has ended.
  void PonderHit();
  // Ends the search or count and waits until it has written its last line.
  void Stop();
  // Waits until the running job has ended by itself.
  void Wait();
  bool IsBusy() const;
  // False for a search that waits for stop (infinite, or pondering).
  bool EndsByItself() const;
  // A new game: a search with an empty table. Only while no job runs.
  void ForgetPreviousSearches();

 private:
  using Clock = std::chrono::steady_clock;

  void CreateSearch();
  void StartSearchJob(const Chess::Board& position, const Chess::AISettings& searchSettings, const SearchLimits& limits,
                      std::function<void()> job);
  void Launch(std::function<void()> job);
  void RunSearch();
  void RunMateSearch(int moves);
  std::optional<Chess::Move> ProveMate(int moves);
  void RunPerft(int depth);
  void ReportIteration(int depth);
  void ReportProgress();
  void Deliver(Chess::Move answer, Chess::Move ponder = Chess::Move::InvalidMove());
  Chess::Move FirstLegalMove() const;
  void RunTimer();
  Chess::Move Answer();
  void FinishWork();
  void NotBusy();
  void EndWorkAndWait(std::unique_lock<std::mutex>& lock);
  bool Holding() const { return !stopRequested && (limits.untilStop || pondering); }
  void JoinThreads();

  LineWriter writeLine;
  Chess::Board board;
  Chess::AISettings settings;
  SearchLimits limits;
  std::unique_ptr<Chess::Search> search;
  // When the search's last line went out, in its milliseconds; on the search thread only.
  int64_t lastReportMillis = 0;
  // Read at every node of a perft count or a mate proof.
  std::atomic<bool> stopWork = false;

  std::thread workThread;
  std::thread timerThread;
  mutable std::mutex stateMutex;
  std::condition_variable stateChanged;
  bool busy = false;         // from the start until the last line is about to be written
  bool workDone = true;      // the search or count itself has returned
  bool stopRequested = false;
  bool pondering = false;
  std::optional<Clock::time_point> deadline;
};

}  // namespace Uci
