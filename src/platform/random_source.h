#pragma once
#include <cstdint>
#include <random>

namespace Platform {

// Random numbers for choices that need not repeat between runs (the weighted pick of a book move).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual double NextDouble() = 0;
};

// Seeded from the clock when made, so each new generator gives a new sequence.
class TimeSeededRandom final : public RandomSource {
 public:
  TimeSeededRandom();
  explicit TimeSeededRandom(std::uint64_t seed) : engine_(seed) {}
  double NextDouble() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace Platform
