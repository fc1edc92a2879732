#pragma once
#include <cstdint>
#include <random>

#include "platform/time/random_source.h"

namespace Platform {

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
