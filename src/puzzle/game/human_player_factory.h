#pragma once
#include <memory>

#include "chess/board.h"
#include "engine/ai_settings.h"
#include "players/player.h"

namespace Chess::Game {

// Builds the human players: they need the scene's input, camera and board view, which the game
// controller does not know.
class HumanPlayerFactory {
 public:
  virtual ~HumanPlayerFactory() = default;
  virtual std::unique_ptr<Player> CreateHuman(Board& searchBoard, AISettings& settings) = 0;
};

}  // namespace Chess::Game
