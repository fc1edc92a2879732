#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Chess {

// The file of 1050 Zobrist numbers in the persistent data folder. It is written once from the
// fixed seed and read at every start, so hashes (and the stored opening book) stay the same.
struct RandomNumbers {
  static constexpr int32_t seed = 2361912;
  static constexpr std::string_view randomNumbersFileName = "RandomNumbers.txt";
  static constexpr int count = 64 * 8 * 2 + 16 + 9 + 1;

  // The numbers the file must hold: the first `count` draws of the generator seeded with `seed`.
  static std::vector<uint64_t> GenerateFromSeed();
  // Comma-separated decimal text, no spaces, no trailing separator.
  static std::string Format(const std::vector<uint64_t>& numbers);
  // Parses file text. Empty result when the text is not at least `count` valid numbers; a reason
  // is written to `whyNot` then. Numbers beyond the first `count` are ignored.
  static std::optional<std::vector<uint64_t>> Parse(std::string_view text, std::string* whyNot = nullptr);

  static std::filesystem::path randomNumbersPath();
  // Reads the file; a missing file is created, and an unreadable, short or damaged one is replaced
  // by the seeded numbers (atomically: temporary file, then rename), each with one log line.
  static std::vector<uint64_t> ReadRandomNumbers();
  static void WriteRandomNumbers(const std::vector<uint64_t>& numbers);
};

}  // namespace Chess
