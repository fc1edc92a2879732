// A conversation with a chess tool, one command per line: whatever arrives, the session answers
// and reads on. Commands whose cost grows with their argument, not with the text, are kept out:
// searches and "bench" (they also run on threads, which makes runs irreproducible) and perft
// deeper than 3.
#include <sstream>
#include <string>
#include <string_view>

#include "engine/ai_settings.h"
#include "fuzz_support.h"
#include "uci/uci_session.h"

namespace {

constexpr long maxFuzzedPerftDepth = 3;

bool Contains(std::string_view line, std::string_view word) { return line.find(word) != std::string_view::npos; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasNumberAbove(std::string_view line, long limit) {
  long number = 0;
  for (const char c : line) {
    number = IsDigit(c) ? number * 10 + (c - '0') : 0;
    if (number > limit) return true;
  }
  return false;
}

// Over-approximations that hold however the session splits the line into words: a search needs
// "go" without "perft" on its line, and a deep perft needs "perft" and a number above the cap.
bool CouldRunLong(std::string_view line) {
  if (Contains(line, "bench")) return true;
  if (Contains(line, "perft")) return HasNumberAbove(line, maxFuzzedPerftDepth);
  return Contains(line, "go");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = FuzzSupport::AsText(data, size);
  std::ostringstream out;
  static const Chess::AISettings defaultSettings;
  Uci::UciSession session(out, defaultSettings);
  while (!input.empty()) {
    const size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    if (CouldRunLong(line)) continue;
    if (!session.HandleLine(line)) break;
  }
  return 0;
}
