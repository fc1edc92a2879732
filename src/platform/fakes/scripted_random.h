#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/time/random_source.h"

namespace Platform::Fakes {

// Hands out the given values in turn, starting again after the last.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
  double NextDouble() override {
    const double value = values_.at(next_);
    next_ = (next_ + 1) % values_.size();
    return value;
  }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

}  // namespace Platform::Fakes
