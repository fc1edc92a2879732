#pragma once
#include <string_view>

namespace Chess::Game {

// The audio manager's sound effects, by id ("piece select", "piece drop").
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlaySound(std::string_view name) = 0;
};

}  // namespace Chess::Game
