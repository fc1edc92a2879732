#pragma once
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "chess/board.h"

namespace Uci {

// One conversation with a chess tool: reads command lines, answers on `out`. A command it does not
// understand, or a bad argument, is answered with one "info string error: ..." line and the
// session reads on.
class UciSession {
 public:
  explicit UciSession(std::ostream& out);

  // Handles one line; returns false after "quit".
  bool HandleLine(std::string_view line);
  // Reads lines until "quit" or the end of input.
  void Run(std::istream& in);

 private:
  void HandleUci();
  void HandlePosition(const std::vector<std::string_view>& words);
  void HandleGo(const std::vector<std::string_view>& words);
  void HandleGoPerft(const std::vector<std::string_view>& words);
  void HandleDisplay();
  void Error(std::string_view what);

  std::ostream& out;
  Chess::Board board;
};

}  // namespace Uci
