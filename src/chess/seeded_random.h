#pragma once
#include <array>
#include <cstdint>

namespace Chess {

// Knuth's subtractive generator with the exact seeding and sampling of the classic library
// random class. Hashes and the stored opening book depend on its sequence, so it must never change.
class SeededRandom {
 public:
  explicit SeededRandom(int32_t seed);

  // One sample in [0, 2147483647).
  int32_t Next();
  // Uniform in [0, maxExclusive) for maxExclusive > 0, scaled from one sample as the library does.
  int32_t Next(int32_t maxExclusive);
  // Uniform in [0, 1).
  double NextDouble();
  uint8_t NextByte() { return static_cast<uint8_t>(Next() & 0xFF); }

 private:
  static constexpr int32_t MBIG = 2147483647;
  static constexpr int32_t MSEED = 161803398;

  std::array<int32_t, 56> seedArray{};
  int inext = 0;
  int inextp = 21;
};

}  // namespace Chess
