#include "runtime/tween/tween_manager.h"

#include <gtest/gtest.h>

namespace Runtime {
namespace {

// Stands in for a UI rectangle inside a canvas group: the three properties the screens tween.
struct Panel {
  float scale = 1.0f;
  Vec2 anchored;
  float opacity = 1.0f;

  float LocalScale() const { return scale; }
  void SetLocalScale(float value) { scale = value; }
  Vec2 AnchoredPosition() const { return anchored; }
  void SetAnchoredPosition(Vec2 value) { anchored = value; }
  float Opacity() const { return opacity; }
  void SetOpacity(float value) { opacity = value; }
};

class TweenManagerTest : public ::testing::Test {
 protected:
  TweenManager tweens;
  Panel panel;
  int completions = 0;
  std::function<void()> countCompletion = [this] { ++completions; };
};

TEST_F(TweenManagerTest, EasesTowardsTheEndAndCompletesOnceExactlyThere) {
  panel.anchored = {0.0f, -600.0f};
  auto tween = tweens.AnchoredPositionTo(panel, Vec2{0.0f, 0.0f}, 1.0f).SetEase(Ease::OutQuad);
  tween.OnComplete(countCompletion);

  tweens.Advance(0.5f);
  EXPECT_FLOAT_EQ(panel.anchored.y, -150.0f);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(completions, 0);

  tweens.Advance(0.6f);
  EXPECT_EQ(panel.anchored, (Vec2{0.0f, 0.0f}));
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(completions, 1);

  tweens.Advance(1.0f);
  EXPECT_EQ(completions, 1);
  tween.OnComplete(countCompletion).SetDelay(1.0f);  // ignored once finished
  tweens.Advance(1.0f);
  EXPECT_EQ(completions, 1);
}

// At 60 frames a second the float sum of sixty frame times falls short of 1 s; a 1 s tween must
// still end on the sixtieth frame.
TEST_F(TweenManagerTest, ATweenEndsOnTheFrameItsDurationIsReached) {
  tweens.ScaleTo(panel, 2.0f, 1.0f).OnComplete(countCompletion);
  for (int frame = 0; frame < 59; ++frame) tweens.Advance(1.0f / 60.0f);
  EXPECT_EQ(completions, 0);
  tweens.Advance(1.0f / 60.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(panel.scale, 2.0f);
}

TEST_F(TweenManagerTest, OvershootingCurvesStillLeaveExactlyTheEndValue) {
  for (Ease ease : {Ease::OutBack, Ease::OutBounce, Ease::InOutBounce}) {
    panel.scale = 0.3f;
    tweens.ScaleTo(panel, 1.0f, 0.25f).SetEase(ease);
    for (int frame = 0; frame < 16; ++frame) tweens.Advance(1.0f / 60.0f);
    EXPECT_EQ(panel.scale, 1.0f) << static_cast<int>(ease);
  }
}

// A quick shop -> Back: the hide tween of the screen is replaced by its show tween, and the hide's
// "deactivate" must never run afterwards.
TEST_F(TweenManagerTest, ANewTweenOnTheSamePropertyEndsTheRunningOneWithoutItsCompletion) {
  bool deactivated = false;
  auto hide = tweens.AnchoredPositionTo(panel, Vec2{0.0f, -600.0f}, 0.3f);
  hide.OnComplete([&] { deactivated = true; });
  tweens.OpacityTo(panel, 0.0f, 0.3f).OnComplete(countCompletion);
  tweens.Advance(0.1f);

  tweens.AnchoredPositionTo(panel, Vec2{0.0f, 0.0f}, 0.3f).OnComplete(countCompletion);
  EXPECT_FALSE(hide.IsPlaying());
  for (int frame = 0; frame < 10; ++frame) tweens.Advance(0.1f);

  EXPECT_FALSE(deactivated);
  EXPECT_EQ(panel.anchored, (Vec2{0.0f, 0.0f}));
  // The opacity tween of the same panel was not touched by the replacement.
  EXPECT_EQ(panel.opacity, 0.0f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenManagerTest, ACompletionMayStartTheNextTweenOnTheSameProperty) {
  panel.scale = 0.0f;
  tweens.ScaleTo(panel, 1.2f, 0.1f).OnComplete([&] {
    tweens.ScaleTo(panel, 1.0f, 0.1f).OnComplete(countCompletion);
  });
  tweens.Advance(0.1f);
  EXPECT_FLOAT_EQ(panel.scale, 1.2f);
  EXPECT_TRUE(tweens.IsPlaying(&panel, "scale"));

  tweens.Advance(0.05f);
  EXPECT_FLOAT_EQ(panel.scale, 1.1f);
  tweens.Advance(0.05f);
  EXPECT_EQ(panel.scale, 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsPlaying(&panel));
}

// The rating dialog: put at 0.15 at once, grown 0.3 s later from wherever it is then.
TEST_F(TweenManagerTest, ADelayedTweenWaitsThenStartsFromTheValueAtTheEndOfItsDelay) {
  tweens.ScaleTo(panel, 1.0f, 0.2f).SetDelay(0.3f).OnComplete(countCompletion);
  panel.scale = 0.15f;

  tweens.Advance(0.2f);
  EXPECT_EQ(panel.scale, 0.15f);
  EXPECT_TRUE(tweens.IsPlaying(&panel, "scale"));

  tweens.Advance(0.2f);  // 0.1 s past the delay: half way
  EXPECT_FLOAT_EQ(panel.scale, 0.575f);

  tweens.Advance(0.1f);
  EXPECT_EQ(panel.scale, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, OnlyUnscaledTweensRunWhileTimeIsFrozen) {
  Panel menu;
  tweens.SetTimeScale(0.0f);
  tweens.OpacityTo(panel, 0.0f, 0.2f);
  tweens.OpacityTo(menu, 0.0f, 0.2f).SetUnscaledTime().OnComplete(countCompletion);
  for (int frame = 0; frame < 3; ++frame) tweens.Advance(0.1f);

  EXPECT_EQ(panel.opacity, 1.0f);
  EXPECT_TRUE(tweens.IsPlaying(&panel));
  EXPECT_EQ(menu.opacity, 0.0f);
  EXPECT_EQ(completions, 1);

  tweens.SetTimeScale(2.0f);
  tweens.Advance(0.05f);
  EXPECT_FLOAT_EQ(panel.opacity, 0.5f);
}

TEST_F(TweenManagerTest, KillingStopsWhereTheValueIsWithoutCompletion) {
  tweens.ScaleTo(panel, 2.0f, 1.0f).OnComplete(countCompletion);
  tweens.OpacityTo(panel, 0.0f, 1.0f).OnComplete(countCompletion);
  auto move = tweens.AnchoredPositionTo(panel, Vec2{10.0f, 0.0f}, 1.0f);
  move.OnComplete(countCompletion);
  tweens.Advance(0.5f);

  move.Kill();
  EXPECT_TRUE(tweens.IsPlaying(&panel));
  tweens.Kill(&panel, "scale");
  EXPECT_TRUE(tweens.IsPlaying(&panel, "opacity"));
  tweens.Kill(&panel);
  EXPECT_FALSE(tweens.IsPlaying(&panel));
  tweens.Advance(1.0f);

  EXPECT_FLOAT_EQ(panel.scale, 1.5f);
  EXPECT_FLOAT_EQ(panel.opacity, 0.5f);
  EXPECT_FLOAT_EQ(panel.anchored.x, 5.0f);
  EXPECT_EQ(completions, 0);
}

// A setter can end its own tween, e.g. a canvas group that switches itself off at opacity 0 and so
// kills its tweens: killed is killed, even on the last step.
TEST_F(TweenManagerTest, ATweenKilledByItsOwnLastStepDoesNotComplete) {
  tweens.To<float>({&panel, "opacity"}, [&] { return panel.opacity; },
                   [&](float opacity) {
                     panel.opacity = opacity;
                     if (opacity == 0.0f) tweens.Kill(&panel);
                   },
                   0.0f, 0.2f)
      .OnComplete(countCompletion);
  tweens.Advance(0.3f);
  EXPECT_EQ(panel.opacity, 0.0f);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenManagerTest, AnyValueTweensThroughAGetterAndSetter) {
  WorldPoint piece{1.0f, 2.0f, -0.5f};
  tweens.To<WorldPoint>({&piece, "position"}, [&] { return piece; }, [&](WorldPoint p) { piece = p; },
                        WorldPoint{3.0f, 6.0f, -1.5f}, 0.4f);
  tweens.Advance(0.1f);
  EXPECT_FLOAT_EQ(piece.x, 1.5f);
  EXPECT_FLOAT_EQ(piece.y, 3.0f);
  EXPECT_FLOAT_EQ(piece.z, -0.75f);
  tweens.Advance(0.3f);
  EXPECT_EQ(piece, (WorldPoint{3.0f, 6.0f, -1.5f}));
  EXPECT_FALSE(tweens.IsPlaying(&piece, "position"));
}

}  // namespace
}  // namespace Runtime
