#pragma once
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess/board.h"
#include "engine/ai_settings.h"
#include "engine/book/book.h"
#include "uci/go_command.h"
#include "uci/search_runner.h"
#include "uci/uci_options.h"

namespace Uci {

// One conversation with a chess tool: reads command lines, answers on `out`. A command it does not
// understand, or a bad argument, is answered with one "info string error: ..." line and the
// session reads on; every "go" but perft is answered by exactly one bestmove line, a refused one
// by "bestmove 0000". "go" starts the search (or perft) on a thread of its own; the session keeps
// reading (and answers "stop", "ponderhit", "isready", ...) while it runs, and both write whole
// lines to `out` in turn.
class UciSession {
 public:
  // `options` are the settings a "go" starts from; "setoption" changes them.
  UciSession(std::ostream& out, const Chess::AISettings& options);

  // Handles one line; returns false after "quit", which also ends a running search.
  bool HandleLine(std::string_view line);
  // Reads lines until "quit" or the end of input, which is a "quit" too: a GUI that closes the
  // pipe is gone, and a search left running would hold the CPU with no one to answer.
  void Run(std::istream& in);
  // For a host that feeds lines itself (the tests): waits until a running search or count that
  // ends by itself (a depth, node or time limit) has ended, and stops one that waits for "stop".
  void FinishSearch();

 private:
  void HandleUci();
  void HandleNewGame();
  void HandlePosition(const std::vector<std::string_view>& words);
  void HandleSetOption(const std::vector<std::string_view>& words);
  void HandleGo(const std::vector<std::string_view>& words);
  void GoSearch(const GoCommand& go);
  void Refuse(std::string_view what);
  void HandleBench(const std::vector<std::string_view>& words);
  void HandleDisplay();
  bool RefuseWhileSearching();
  void Error(std::string_view what);
  // Whole lines only, from either thread.
  void WriteLine(const std::string& text);

  std::ostream& out;
  std::mutex outMutex;
  Chess::Board board;
  UciOptions options;
  Chess::Book book;
  bool positionRefused = false;
  bool searchEndsByItself = true;
  // Last: its destructor ends the search thread, which writes through the members above.
  SearchRunner runner;
};

}  // namespace Uci
