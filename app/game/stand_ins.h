#pragma once
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "runtime/component.h"
#include "view/challenge_over_panel.h"
#include "view/follow_reward_view.h"
#include "view/level_completion_network_check.h"
#include "view/level_fader.h"
#include "view/screen_navigator.h"

namespace Zelvar {

// The parts of the scene that the screens will bring. Until then the game runs on the one game
// screen: a switch of screens is only remembered (and logged), fades and panels are not drawn.
class ScreenStandIn final : public Runtime::Component, public Chess::Game::ScreenNavigator {
 public:
  void show(std::string_view screenId) override {
    if (screenId == current_) return;
    current_ = screenId;
    Platform::Log("screen: " + current_);
  }
  const std::string& Current() const { return current_; }

 private:
  std::string current_ = "main";
};

class NoFader final : public Chess::Game::LevelFader {
 public:
  void FadeInThenOut() override {}
};

// The desktop is always online.
class NoNetworkCheck final : public Chess::Game::LevelCompletionNetworkCheck {
 public:
  void OnHandleCompleteLevel() override {}
};

class NoFollowView final : public Kora::FollowRewardView {
 public:
  void ShowFollowed() override {}
};

class NoChallengePanel final : public Chess::Game::ChallengeOverPanel {
 public:
  void MoveOutOfView() override {}
  void SlideIn() override {}
  void SlideOut() override {}
};

}  // namespace Zelvar
