#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "chess/board.h"
#include "engine/ai_settings.h"
#include "engine/search.h"

namespace Uci {

// Runs the engine's search on a thread of its own, so the session keeps reading commands while it
// thinks. It searches copies of the position and of the settings, taken at Start: the session may
// load another position or change options meanwhile. Reports one info line per completed iteration
// and one bestmove line at the end, through `writeLine` on the search thread. The table lives as
// long as the runner, as it does for a player across the moves of a game.
class SearchRunner {
 public:
  using LineWriter = std::function<void(const std::string&)>;

  explicit SearchRunner(LineWriter writeLine);
  ~SearchRunner();
  SearchRunner(const SearchRunner&) = delete;
  SearchRunner& operator=(const SearchRunner&) = delete;

  // Call only when IsSearching() is false. Without a time limit the search ends by itself (depth
  // limit, first mate) or through Stop.
  void Start(const Chess::Board& position, const Chess::AISettings& searchSettings,
             std::optional<int> timeLimitMillis);
  // Ends the search and waits until it has written its bestmove line.
  void Stop();
  // Waits until the search has ended by itself.
  void Wait();
  bool IsSearching() const;
  // A new game: a search with an empty table. Only while no search runs.
  void ForgetPreviousSearches();

 private:
  void CreateSearch();
  void RunSearch();
  void RunTimer(int timeLimitMillis);
  void EndSearchAndWait(std::unique_lock<std::mutex>& lock);
  void JoinThreads();

  LineWriter writeLine;
  Chess::Board board;
  Chess::AISettings settings;
  std::unique_ptr<Chess::Search> search;

  std::thread searchThread;
  std::thread timerThread;
  mutable std::mutex stateMutex;
  std::condition_variable searchEnded;
  bool searchHasEnded = true;
};

}  // namespace Uci
