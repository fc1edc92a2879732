#pragma once

namespace Runtime {

// The tween manager as the frame loop sees it: advanced once per frame after the routines.
class TweenStage {
 public:
  virtual ~TweenStage() = default;
  virtual void Advance(float deltaSeconds) = 0;
};

}  // namespace Runtime
