/*
 * Checks what a chess clock writes to its label and how its time runs. The fake label keeps the
 * last text and colour it was given, so a test can set the clock's public fields, call Update and
 * read the label back. An update of zero seconds redraws without letting time pass, which
 * separates the formatting cases from the countdown test.
 */
#include "players/clock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Chess::Game {
namespace {

class FakeLabel : public ClockLabel {
 public:
  void SetText(const std::string& richText) override { text = richText; }
  float FontSize() const override { return fontSize; }
  void SetColour(Colour value) override { colour = value; }

  // The tenths are drawn at three quarters of this size: 40 gives the size=30 tag in the expected
  // texts.
  float fontSize = 40.0f;
  std::string text;
  Colour colour{0, 0, 0, 0};
};

constexpr Colour red{1.0f, 0.2f, 0.1f, 1.0f};

struct ClockCase {
  float secondsRemaining;
  bool isTurnToMove;
  const char* text;
  Colour colour;
};
// GoogleTest finds this by argument-dependent lookup and prints it for a failing case instead of
// the raw bytes.
void PrintTo(const ClockCase& c, std::ostream* out) {
  *out << c.secondsRemaining << " s" << (c.isTurnToMove ? "" : ", not to move");
}

class ClockTexts : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockTexts, ShowTimeTenthsAndColour) {
  const ClockCase& c = GetParam();
  FakeLabel label;
  Clock clock(label, 600, red);
  // Replaces the 600 whole seconds from the constructor, so that fractions such as 9.37 can be
  // shown.
  clock.secondsRemaining = c.secondsRemaining;
  clock.isTurnToMove = c.isTurnToMove;
  clock.Update(0.0f);
  EXPECT_EQ(label.text, c.text);
  EXPECT_EQ(label.colour, c.colour);
}

// Times are cut off, not rounded: 3599.9 stays 59:59 and 9.37 shows .3. Off turn, the colour stays
// the same but its alpha drops to 0.75.
INSTANTIATE_TEST_SUITE_P(
    Clock, ClockTexts,
    testing::Values(
        ClockCase{125.4f, true, "02:05", Colour::White()},
        ClockCase{125.4f, false, "02:05", Colour{1, 1, 1, 0.75f}},
        ClockCase{3599.9f, true, "59:59", Colour::White()},
        ClockCase{6000.0f, true, "100:00", Colour::White()},
        ClockCase{11.0f, true, "00:11", Colour::White()},
        // Low-time colour from the whole second 10 down, tenths only from 10.0 down.
        ClockCase{10.99f, true, "00:10", red},
        ClockCase{10.5f, true, "00:10", red},
        ClockCase{10.0f, true, "00:10<size=30>.0</size>", red},
        ClockCase{9.37f, true, "00:09<size=30>.3</size>", red},
        ClockCase{9.37f, false, "00:09<size=30>.3</size>", Colour{red.r, red.g, red.b, 0.75f}},
        ClockCase{0.05f, true, "00:00<size=30>.0</size>", red},
        ClockCase{0.0f, true, "00:00<size=30>.0</size>", red}));

// 50 * 0.75 is 37.5, so the size tag must not be cut to a whole number.
TEST(Clock, TenthsSizeKeepsAFractionalFontSize) {
  FakeLabel label;
  label.fontSize = 50.0f;
  Clock clock(label, 5, red);
  clock.Update(0.0f);
  EXPECT_EQ(label.text, "00:05<size=37.5>.0</size>");
}

TEST(Clock, CountsDownOnlyOnItsTurnAndStopsAtZero) {
  FakeLabel label;
  Clock clock(label, 2, red);
  // isTurnToMove is still false here, so the elapsed second is not taken off.
  clock.Update(1.0f);
  EXPECT_FLOAT_EQ(clock.secondsRemaining, 2.0f);

  clock.isTurnToMove = true;
  clock.Update(0.5f);
  EXPECT_FLOAT_EQ(clock.secondsRemaining, 1.5f);
  EXPECT_EQ(label.text, "00:01<size=30>.5</size>");

  // Five seconds is more than the 1.5 left: the time stops at exactly zero, and a further update
  // keeps it there.
  clock.Update(5.0f);
  clock.Update(1.0f);
  EXPECT_EQ(clock.secondsRemaining, 0.0f);
  EXPECT_EQ(label.text, "00:00<size=30>.0</size>");

  clock.Start();
  EXPECT_EQ(clock.secondsRemaining, 2.0f);
}

// The digit comes from the fraction of the current second: 65.25 leaves 0.25, hence .2. The size
// argument is written as given, with no scaling.
TEST(Clock, ThresholdAboveAMinuteStillShowsOneTenthsDigit) {
  EXPECT_EQ(Clock::TimeText(65.25f, 120, 30.0f), "01:05<size=30>.2</size>");
}

}  // namespace
}  // namespace Chess::Game
