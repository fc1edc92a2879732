#include "puzzle/rating/glicko2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Chess::Game {
namespace {

// Glickman's worked example of his Glicko-2 paper: three games in one rating period.
TEST(Glicko2, GivesGlickmansWorkedExample) {
  const Glicko2Rating after = Glicko2Update({1500, 200, 0.06}, {{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}}, 0.5);
  EXPECT_NEAR(after.rating, 1464.06, 0.01);
  EXPECT_NEAR(after.deviation, 151.52, 0.01);
  EXPECT_NEAR(after.volatility, 0.05999, 0.00001);
}

// A large surprise takes the other branch of the volatility's bracket.
TEST(Glicko2, ASurpriseRaisesTheVolatility) {
  const Glicko2Rating after = Glicko2Update({1500, 50, 0.06}, {{2300, 50, 1}, {2300, 50, 1}, {2300, 50, 1}}, 0.5);
  EXPECT_GT(after.volatility, 0.06);
  EXPECT_GT(after.rating, 1500);
  EXPECT_LT(after.deviation, 50 * 1.1);
}

TEST(Glicko2, APeriodWithoutGamesOnlyWidensTheDeviation) {
  const Glicko2Rating after = Glicko2Update({1700, 100, 0.06}, {}, 0.5);
  EXPECT_EQ(after.rating, 1700);
  EXPECT_NEAR(after.deviation, 173.7178 * std::sqrt(std::pow(100 / 173.7178, 2) + 0.06 * 0.06), 1e-9);
  EXPECT_EQ(after.volatility, 0.06);
}

}  // namespace
}  // namespace Chess::Game
