#include "players/clock.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace Chess::Game {
namespace {

// The shortest text that reads back as the same float: 27 stays "27", 37.5 stays "37.5".
std::string ShortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

Clock::Clock(ClockLabel& timerUI, int startSeconds, Colour lowTimeCol)
    : timerUI(timerUI),
      startSeconds(startSeconds),
      secondsRemaining(static_cast<float>(startSeconds)),
      lowTimeCol(lowTimeCol) {}

void Clock::Start() { secondsRemaining = static_cast<float>(startSeconds); }

void Clock::Update(float deltaSeconds) {
  if (isTurnToMove) secondsRemaining = std::max(0.0f, secondsRemaining - deltaSeconds);
  timerUI.SetText(TimeText(secondsRemaining, lowTimeThreshold, timerUI.FontSize() * decimalFontSizeMultiplier));
  timerUI.SetColour(TextColour());
}

std::string Clock::TimeText(float secondsRemaining, int lowTimeThreshold, float tenthsFontSize) {
  const int minutes = static_cast<int>(secondsRemaining / 60.0f);
  const float secondsInMinute = secondsRemaining - static_cast<float>(minutes * 60);
  const int seconds = static_cast<int>(secondsInMinute);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  std::string result = text;
  if (secondsRemaining <= static_cast<float>(lowTimeThreshold)) {
    // Taken from the seconds within the minute, so a threshold above a minute still shows one digit.
    const int tenths = static_cast<int>((secondsInMinute - static_cast<float>(seconds)) * 10.0f);
    result += "<size=" + ShortestText(tenthsFontSize) + ">." + std::to_string(tenths) + "</size>";
  }
  return result;
}

Colour Clock::TextColour() const {
  // Whole seconds against the threshold: the colour turns from 10.99 s down, a little before the
  // tenths appear at 10.0 s.
  Colour colour = lowTimeThreshold >= static_cast<int>(secondsRemaining) ? lowTimeCol : Colour::White();
  if (!isTurnToMove) colour.a = inactiveAlpha;
  return colour;
}

}  // namespace Chess::Game
