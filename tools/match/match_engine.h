#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "uci_engine.h"

namespace Tools {

struct EngineSetup {
  std::string name;
  std::string executable;
  // UCI options set once after start, in order.
  std::vector<std::pair<std::string, std::string>> options;
};

// A UCI engine in a match: a reader thread stamps every line the engine writes as it arrives, so the
// time an engine takes is measured to its answer and a late or missing answer is noticed while the
// engine still thinks.
class MatchEngine {
 public:
  using Clock = std::chrono::steady_clock;

  struct Answer {
    std::string bestmove;  // the move text after "bestmove"
    std::chrono::milliseconds took{0};
    bool timedOut = false;
    std::string error;  // a protocol error: the engine exited, said it cannot, or wrote nonsense
  };

  explicit MatchEngine(const EngineSetup& setup);
  ~MatchEngine();
  MatchEngine(const MatchEngine&) = delete;
  MatchEngine& operator=(const MatchEngine&) = delete;

  const std::string& Name() const { return name; }
  // The engine no longer answers as it should; its games are over and it should be started again.
  bool Broken() const { return broken; }

  // ucinewgame, then isready; false when the engine does not answer.
  bool NewGame();
  // Sends the position and the go command and waits up to `limit` for the best move. After a time
  // out the engine is told to stop, and its late answer is read so the next go starts clean.
  Answer Think(const std::string& position, const std::string& go, std::chrono::milliseconds limit);

 private:
  struct Line {
    std::string text;
    Clock::time_point arrived;
  };
  // The next line, or nothing once the deadline passed or the engine closed its output.
  std::optional<Line> NextLine(Clock::time_point deadline);
  void Read();

  std::string name;
  UciEngine engine;
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<Line> lines;
  bool closed = false;
  bool broken = false;
  std::thread reader;
};

}  // namespace Tools
