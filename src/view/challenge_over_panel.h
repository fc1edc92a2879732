#pragma once

namespace Chess::Game {

// The panel that tells the player today's challenge was played; it slides in and out.
class ChallengeOverPanel {
 public:
  virtual ~ChallengeOverPanel() = default;
  virtual void MoveOutOfView() = 0;
  virtual void SlideIn() = 0;
  virtual void SlideOut() = 0;
};

}  // namespace Chess::Game
