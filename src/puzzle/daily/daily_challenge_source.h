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
  // Challenges 0 to UnlockedChallenges() - 1 are open; the last of them is today's.
  virtual int UnlockedChallenges() const = 0;
};

}  // namespace Chess::Game
