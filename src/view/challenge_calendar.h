#pragma once

namespace Chess::Game {

// What the home screen's daily button, the calendar and the "played today" panel ask of the daily
// challenge. Challenges count from 0.
class ChallengeCalendar {
 public:
  virtual ~ChallengeCalendar() = default;
  // Today's challenge on the game screen, or the panel when it was played today.
  virtual void startDailyChallenge() = 0;
  // The panel's buttons: the calendar, or the puzzle groups.
  virtual void OnYesPressed() = 0;
  virtual void OnMorePressed() = 0;

  virtual int ChallengeCount() const = 0;
  // Challenges 0 to OpenChallengeCount - 1 are open.
  virtual int OpenChallengeCount() const = 0;
  virtual bool IsLevelCompleted(int index) const = 0;
  // The last open challenge, or the catalogue's last once the days outnumber it.
  virtual int TodaysChallengeIndex() const = 0;
};

}  // namespace Chess::Game
