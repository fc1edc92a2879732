#include <gtest/gtest.h>

#include <limits>

#include "chess/seeded_random.h"

namespace Chess {
namespace {

// The stored hashes and the book's draws depend on this exact sequence.
TEST(SeededRandom, FollowsTheClassicSubtractiveSequence) {
  SeededRandom zero(0);
  EXPECT_EQ(zero.Next(), 1559595546);
  EXPECT_EQ(zero.Next(), 1755192844);
}

// Seeds above the generator's magic constant drive its state through 32-bit wrap-around; the
// sequence must stay defined and in range for every seed the clock can give.
TEST(SeededRandom, LargeSeedsStayInRange) {
  for (const int32_t seed : {161803399, 1999999999, std::numeric_limits<int32_t>::max(),
                             std::numeric_limits<int32_t>::min(), -5}) {
    SeededRandom random(seed);
    for (int i = 0; i < 200; i++) {
      const int32_t sample = random.Next();
      ASSERT_GE(sample, 0) << "seed " << seed;
      ASSERT_LT(sample, std::numeric_limits<int32_t>::max()) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace Chess
