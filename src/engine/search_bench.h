#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace Chess {

// A fixed signature of the search: varied positions (openings, middlegames, endgames, promotions,
// en passant, mates) searched to one depth, each with an empty table. Its node count changes only
// when the search does.
struct SearchBench {
  static const std::array<std::string_view, 24> positions;
  static constexpr int defaultDepth = 6;

  struct Result {
    uint64_t nodes = 0;
    int64_t millis = 0;
  };
  // Nodes are the moves searched, main search and quiescence together.
  static Result Run(int depth = defaultDepth);
};

}  // namespace Chess
