/*
 * Talks to one UCI engine with two threads. The reader thread blocks on the engine's output and
 * queues lines with their arrival time, while the calling thread sends commands and takes lines
 * off the queue against a deadline. The queue and the closed flag are shared under the mutex;
 * broken is used by the calling thread alone and, once set, makes NewGame and Think fail at once.
 */
#include "match_engine.h"

#include <stdexcept>

namespace Tools {

namespace {

// How long an engine may take over isready, and over its answer once told to stop.
constexpr std::chrono::seconds answerGrace{10};

// Searching backwards from position 0 can match only at the start of the text.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

MatchEngine::MatchEngine(const EngineSetup& setup) : name(setup.name), engine(setup.executable) {
  for (const auto& [option, value] : setup.options) engine.SetOption(option, value);
  reader = std::thread([this] { Read(); });
  engine.Send("isready");
  // The grace is renewed for every line, so it limits the silence between lines and not the whole
  // start.
  for (auto line = NextLine(Clock::now() + answerGrace); line; line = NextLine(Clock::now() + answerGrace))
    if (line->text == "readyok") return;
  broken = true;
}

MatchEngine::~MatchEngine() {
  try {
    engine.Send("quit");
  } catch (const std::runtime_error&) {
    // Already gone: its output is closed and the reader has ended or is about to.
  }
  // The reader uses the engine, the queue and the mutex, so it has to end before these members are
  // destroyed.
  reader.join();
}

void MatchEngine::Read() {
  while (const auto text = engine.ReadLine()) {
    std::lock_guard lock(mutex);
    lines.push_back({*text, Clock::now()});
    arrived.notify_one();
  }
  std::lock_guard lock(mutex);
  closed = true;
  arrived.notify_one();
}

std::optional<MatchEngine::Line> MatchEngine::NextLine(Clock::time_point deadline) {
  std::unique_lock lock(mutex);
  // Lines already queued are still handed out after the engine closed its output; nothing is
  // returned only when the queue is empty.
  arrived.wait_until(lock, deadline, [this] { return !lines.empty() || closed; });
  if (lines.empty()) return std::nullopt;
  Line line = std::move(lines.front());
  lines.pop_front();
  return line;
}

bool MatchEngine::NewGame() {
  if (broken) return false;
  try {
    engine.Send("ucinewgame");
    engine.Send("isready");
  } catch (const std::runtime_error&) {
    broken = true;
    return false;
  }
  // Lines left over from the previous game are dropped here on the way to readyok.
  for (auto line = NextLine(Clock::now() + answerGrace); line; line = NextLine(Clock::now() + answerGrace))
    if (line->text == "readyok") return true;
  broken = true;
  return false;
}

MatchEngine::Answer MatchEngine::Think(const std::string& position, const std::string& go,
                                       std::chrono::milliseconds limit) {
  Answer answer;
  if (broken) {
    answer.error = "the engine no longer answers";
    return answer;
  }
  try {
    engine.Send(position);
    engine.Send(go);
  } catch (const std::runtime_error& error) {
    broken = true;
    answer.error = error.what();
    return answer;
  }
  const Clock::time_point sent = Clock::now();
  Clock::time_point deadline = sent + limit;
  while (true) {
    const std::optional<Line> line = NextLine(deadline);
    if (!line) {
      // No line came: closed, which the reader writes under this lock, tells an engine that exited
      // from one that is still thinking.
      std::unique_lock lock(mutex);
      if (closed) {
        broken = true;
        answer.error = "the engine exited";
        return answer;
      }
      // The reader needs the mutex to queue the late answer, so it is not held while stop is sent.
      lock.unlock();
      if (answer.timedOut) {
        broken = true;
        answer.error = "no bestmove even after stop";
        return answer;
      }
      answer.timedOut = true;
      try {
        engine.Send("stop");
      } catch (const std::runtime_error&) {
        // Gone: the next read sees its output closed.
      }
      deadline = Clock::now() + answerGrace;
      continue;
    }
    if (StartsWith(line->text, "info string error")) {
      answer.error = line->text;
      return answer;
    }
    // Other output is skipped without moving the deadline, so a steady stream of info lines buys
    // no extra time.
    if (!StartsWith(line->text, "bestmove")) continue;
    answer.took = std::chrono::duration_cast<std::chrono::milliseconds>(line->arrived - sent);
    const size_t start = line->text.find_first_not_of(' ', 8);
    // Position 8 is just past "bestmove". From "bestmove e2e4 ponder e7e5" start is 9 and the next
    // space is at 13, which leaves "e2e4"; without a further space substr runs to the end of the
    // line.
    answer.bestmove = start == std::string::npos ? "" : line->text.substr(start, line->text.find(' ', start) - start);
    return answer;
  }
}

}  // namespace Tools
