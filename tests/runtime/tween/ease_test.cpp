/*
 * Checks the easing curves at both ends, at one known point in between, and by their authored
 * names.
 */
#include "runtime/tween/ease.h"

#include <gtest/gtest.h>

namespace Runtime {
namespace {

// Kept by hand: a new curve is covered by the end-point test only once it is listed here.
constexpr Ease kAllEases[] = {
    Ease::Linear,    Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
    Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,   Ease::OutBack,   Ease::InOutBack,
    Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f);
  }
}

// Values from the curves' closed forms (back: overshoot 1.70158, in-out back 1.70158 * 1.525).
TEST(EaseTest, EachCurveHasItsShapeBetweenTheEnds) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values relate: OutBounce at 0.5 is 1 - 0.234375, and InOutBounce at 0.25 is half of
  // InBounce at 0.5. InOutBack is not half of InBack (about -0.0438), because its overshoot is
  // larger.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, AuthoredNamesIgnoreCaseAndUnknownNamesReadAsNothing) {
  EXPECT_EQ(EaseFromName("outBack"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("InOutQuad"), Ease::InOutQuad);
  EXPECT_EQ(EaseFromName("LINEAR"), Ease::Linear);
  EXPECT_EQ(EaseFromName("outBounce"), Ease::OutBounce);
  // An unknown name gives an empty optional instead of a default curve, so a caller can tell it
  // from Linear.
  EXPECT_EQ(EaseFromName("outElastic"), std::nullopt);
  EXPECT_EQ(EaseFromName(""), std::nullopt);
}

}  // namespace
}  // namespace Runtime
