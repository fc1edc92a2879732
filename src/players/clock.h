#pragma once
#include <string>

#include "view/clock_label.h"
#include "view/colour.h"

namespace Chess::Game {

// One side's thinking time. A display only: reaching zero stops the countdown at 00:00 and
// changes nothing in the game.
class Clock {
 public:
  Clock(ClockLabel& timerUI, int startSeconds, Colour lowTimeCol);

  // Component start: the full time again.
  void Start();
  // Once per frame, with the frame's duration.
  void Update(float deltaSeconds);

  // "mm:ss", then the tenths in a smaller size once the time is down to lowTimeThreshold seconds.
  static std::string TimeText(float secondsRemaining, int lowTimeThreshold, float tenthsFontSize);
  Colour TextColour() const;

  ClockLabel& timerUI;
  bool isTurnToMove = false;
  int startSeconds;
  float secondsRemaining;
  int lowTimeThreshold = 10;
  float inactiveAlpha = 0.75f;
  float decimalFontSizeMultiplier = 0.75f;
  Colour lowTimeCol;
};

}  // namespace Chess::Game
