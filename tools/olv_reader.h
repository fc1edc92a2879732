#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "source_problem.h"

namespace Tools {

struct OlvReadResult {
  std::vector<SourceProblem> problems;
  std::vector<SkippedProblem> skipped;
};

// Reads an OLV problem collection: YAML-like documents split at "---" lines, each with authors,
// source, date, the pieces (inline "[Ke1, Sf3]" lists or "- Ke1" blocks; S is the knight) and a
// stipulation. Keeps orthodox direct mates "#1".."#4" with White to move; skips fairy pieces,
// fairy conditions, twins and positions with the side not to move in check.
OlvReadResult ReadOlv(std::string_view text, const std::string& collection);

}  // namespace Tools
