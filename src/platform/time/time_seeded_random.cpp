#include <chrono>

#include "platform/time/time_seeded_random.h"

namespace Platform {

// The high-resolution clock changes between two generators made in quick succession, where a
// seconds-based seed would repeat.
TimeSeededRandom::TimeSeededRandom()
    : engine_(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

double TimeSeededRandom::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

}  // namespace Platform
