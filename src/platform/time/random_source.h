#pragma once

namespace Platform {

// Random numbers for choices that need not repeat between runs (the weighted pick of a book move).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual double NextDouble() = 0;
};

}  // namespace Platform
