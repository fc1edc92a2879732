#pragma once
#include "view/challenge_over_panel.h"

namespace Zelvar {

// The challenge's end panel until the calendar screen brings it: nothing slides.
class NoChallengePanel final : public Chess::Game::ChallengeOverPanel {
 public:
  void MoveOutOfView() override {}
  void SlideIn() override {}
  void SlideOut() override {}
};

}  // namespace Zelvar
