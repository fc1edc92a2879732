/*
 * Fakes for the managers' views and reminder that turn calls into public fields (a last text, a
 * flag or a count), which a test reads afterwards.
 */
#pragma once
#include <string>

#include "puzzle/currency/currency_manager.h"
#include "puzzle/daily/daily_challenge_manager.h"

namespace ManagerFakes {

class Counter final : public Kora::CurrencyCounter {
 public:
  void SetText(const std::string& value) override { text = value; }
  std::string text;
};

class FollowView final : public Kora::FollowRewardView {
 public:
  void ShowFollowed() override { shown++; }
  int shown = 0;
};

// Both ways of hiding clear the same flag, so a test can see whether the panel is up but not how
// it left.
class Panel final : public Chess::Game::ChallengeOverPanel {
 public:
  void MoveOutOfView() override { visible = false; }
  void SlideIn() override { visible = true; }
  void SlideOut() override { visible = false; }
  bool visible = false;
};

class Reminder final : public Chess::Game::ChallengeReminder {
 public:
  void resetChallengeData() override { resets++; }
  int resets = 0;
};

}  // namespace ManagerFakes
