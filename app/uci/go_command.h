#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Uci {

// The arguments of one "go" line. Any of them may be combined; the search ends at whichever limit
// it reaches first.
struct GoCommand {
  std::optional<int> depth;
  std::optional<int64_t> nodes;
  // Mate in at most this many moves: the search goes no deeper than such a mate needs.
  std::optional<int> mate;
  std::optional<int> moveTimeMillis;
  // The clock: milliseconds left for each side (negative once a GUI lets a flag fall), the
  // increment per move, and the moves to the next time control.
  std::optional<int64_t> whiteMillis;
  std::optional<int64_t> blackMillis;
  int64_t whiteIncrementMillis = 0;
  int64_t blackIncrementMillis = 0;
  std::optional<int> movesToGo;
  std::vector<std::string> searchMoves;
  bool infinite = false;
  bool ponder = false;
  // "go perft <depth>", which counts instead of searching.
  std::optional<int> perftDepth;

  bool HasClock() const { return whiteMillis || blackMillis; }
};

// Reads the words after "go" (words[0] is "go"); an unknown or repeated word, or a value out of
// range, gives the text of what is wrong instead.
std::variant<GoCommand, std::string> ParseGo(const std::vector<std::string_view>& words);

}  // namespace Uci
