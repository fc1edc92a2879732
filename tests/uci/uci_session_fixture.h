#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "engine/ai_settings_file.h"
#include "uci/uci_session.h"

namespace Uci {

// The session's output, readable while the search thread writes to it.
class SharedText : public std::streambuf {
 public:
  std::string Text() const {
    std::lock_guard lock(mutex);
    return text;
  }
  void Clear() {
    std::lock_guard lock(mutex);
    text.clear();
  }

 protected:
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    std::lock_guard lock(mutex);
    text += traits_type::to_char_type(c);
    return c;
  }
  std::streamsize xsputn(const char* data, std::streamsize count) override {
    std::lock_guard lock(mutex);
    text.append(data, static_cast<size_t>(count));
    return count;
  }

 private:
  mutable std::mutex mutex;
  std::string text;
};

// A session on string streams, starting from the shipped settings.
class UciSessionTest : public testing::Test {
 public:
  static Chess::AISettings Shipped() {
    Chess::AISettings settings;
    Chess::ApplyShippedAISettings(settings);
    return settings;
  }

 protected:
  // Feeds the lines, then waits for a search that ends by itself and stops one that waits for
  // stop. (The end of real input stops any search: see Run of the session.)
  void Run(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
      if (!session.HandleLine(line)) return;
    session.FinishSearch();
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream text(output.Text());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> matching;
    for (const std::string& line : Lines())
      if (line.rfind(prefix, 0) == 0) matching.push_back(line);
    return matching;
  }

  // The move of every bestmove line, without its ponder move.
  std::vector<std::string> BestMoves() const {
    std::vector<std::string> moves;
    for (const std::string& line : LinesStartingWith("bestmove ")) {
      std::istringstream words(line);
      std::string bestmove, move;
      words >> bestmove >> move;
      moves.push_back(move);
    }
    return moves;
  }

  // Waits (ten seconds at most, for a slow sanitizer build) until a line starts with the prefix.
  bool WaitForLine(const std::string& prefix) const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (LinesStartingWith(prefix).empty()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  void ClearOutput() { output.Clear(); }

  SharedText output;
  std::ostream out{&output};
  UciSession session{out, Shipped()};
};

}  // namespace Uci
