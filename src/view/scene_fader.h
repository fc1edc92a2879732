#pragma once

namespace Chess::Game {

// The scene fader between levels: fade in, then (on completion) fade out.
class SceneFader {
 public:
  virtual ~SceneFader() = default;
  virtual void FadeInThenOut() = 0;
};

}  // namespace Chess::Game
