/*
 * Turns the words of one "go" line into a GoCommand, or into a sentence saying what is wrong. A
 * single loop walks the words: each keyword must be known and new, then takes its own arguments by
 * moving the index on, so the loop next lands on what should again be a keyword. The first error
 * ends the parse and drops what was read before it. The rule that perft stands alone is checked
 * after the loop.
 */
#include "uci/go_command.h"

#include <limits>
#include <set>

#include "chess/text.h"
#include "engine/ai_settings_fields.h"

namespace Uci {
namespace {

// Perft above this depth would run for hours; it can be stopped, but a typo should not need that.
constexpr int maxPerftDepth = 10;
// Mates in more moves than this need a search deeper than the table can hold.
constexpr int maxMateMoves = Chess::maxSearchDepth / 2;

// Both ends are allowed. Text that is no number and a number out of range both give nullopt, so
// the caller needs one message for the two.
template <typename Number>
std::optional<Number> InRange(std::string_view text, Number lowest, Number highest) {
  const std::optional<Number> value = Chess::Text::ParseNumber<Number>(text);
  if (!value || *value < lowest || *value > highest) return std::nullopt;
  return value;
}

// Also marks where a searchmoves list ends, so a new keyword belongs here as well as in ParseGo's
// branches.
bool IsKeyword(std::string_view word) {
  static const std::set<std::string_view> keywords = {"searchmoves", "ponder", "wtime",    "btime",    "winc",
                                                      "binc",        "movestogo", "depth", "nodes",    "mate",
                                                      "movetime",    "infinite", "perft"};
  return keywords.contains(word);
}

}  // namespace

std::variant<GoCommand, std::string> ParseGo(const std::vector<std::string_view>& words) {
  GoCommand go;
  std::set<std::string_view> seen;
  // A quarter of the type's range leaves headroom for later sums, such as MoveTimeMillis tripling
  // the increment.
  constexpr int64_t anyMillis = std::numeric_limits<int64_t>::max() / 4;
  for (size_t i = 1; i < words.size(); i++) {
    const std::string_view word = words[i];
    if (!IsKeyword(word)) return "go does not know '" + std::string(word) + "'";
    if (!seen.insert(word).second) return "go has '" + std::string(word) + "' twice";
    if (word == "infinite") {
      go.infinite = true;
      continue;
    }
    if (word == "ponder") {
      go.ponder = true;
      continue;
    }
    // Takes words up to the next keyword: "searchmoves e2e4 d2d4 depth 5" yields two moves and
    // leaves depth to the loop. The moves are not checked against a position here.
    if (word == "searchmoves") {
      while (i + 1 < words.size() && !IsKeyword(words[i + 1])) go.searchMoves.emplace_back(words[++i]);
      if (go.searchMoves.empty()) return "go searchmoves needs at least one move";
      continue;
    }
    if (i + 1 >= words.size()) return "go " + std::string(word) + " needs a value";
    // Taken even if it is a keyword: in "depth nodes 5" the value is "nodes", which is refused as
    // a depth.
    const std::string_view value = words[++i];
    const auto refuse = [&](const std::string& range) { return "go " + std::string(word) + " takes " + range; };
    if (word == "depth") {
      go.depth = InRange(value, 1, Chess::maxSearchDepth);
      if (!go.depth) return refuse("a depth from 1 to " + std::to_string(Chess::maxSearchDepth));
    } else if (word == "nodes") {
      go.nodes = InRange<int64_t>(value, 1, std::numeric_limits<int64_t>::max());
      if (!go.nodes) return refuse("a node count of at least 1");
    } else if (word == "mate") {
      go.mate = InRange(value, 1, maxMateMoves);
      if (!go.mate) return refuse("a number of moves from 1 to " + std::to_string(maxMateMoves));
    } else if (word == "movetime") {
      go.moveTimeMillis = InRange(value, 1, Chess::maxSearchMillis);
      if (!go.moveTimeMillis) return refuse("milliseconds from 1 to " + std::to_string(Chess::maxSearchMillis));
    } else if (word == "wtime" || word == "btime") {
      const std::optional<int64_t> millis = InRange<int64_t>(value, -anyMillis, anyMillis);
      if (!millis) return refuse("the milliseconds left on the clock");
      (word == "wtime" ? go.whiteMillis : go.blackMillis) = millis;
    } else if (word == "winc" || word == "binc") {
      const std::optional<int64_t> millis = InRange<int64_t>(value, 0, anyMillis);
      if (!millis) return refuse("the milliseconds added per move");
      (word == "winc" ? go.whiteIncrementMillis : go.blackIncrementMillis) = *millis;
    } else if (word == "movestogo") {
      // Zero is let through; MoveTimeMillis treats it like a clock with no control to reach.
      go.movesToGo = InRange(value, 0, 100000);
      if (!go.movesToGo) return refuse("the moves to the next time control");
    } else if (word == "perft") {
      go.perftDepth = InRange(value, 1, maxPerftDepth);
      if (!go.perftDepth) return refuse("a depth from 1 to " + std::to_string(maxPerftDepth));
    }
  }
  // The three words are "go", "perft" and the depth.
  if (go.perftDepth && words.size() != 3) return "go perft takes a depth and nothing else";
  return go;
}

}  // namespace Uci
