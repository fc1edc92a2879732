#pragma once
#include "puzzle/catalogue/challenge_levels.h"

namespace Chess::Game {

// The daily challenge's catalogue and the challenge being played.
class DailyChallengeSource {
 public:
  virtual ~DailyChallengeSource() = default;
  virtual Challenge_Data getGameByIndex(int index) const = 0;
  virtual void SetCurrentChallenge(const Challenge_Data& challenge, int index) = 0;
  virtual const Challenge_Data& currentChallenge() const = 0;
  virtual int currentChallengeIndex() const = 0;
  virtual void LevelComplete(int index) = 0;
  // The last open challenge, or the catalogue's last once the days outnumber it.
  virtual int TodaysChallengeIndex() const = 0;
};

}  // namespace Chess::Game
