#pragma once
#include "players/board_hover.h"
#include "players/board_view_controls.h"
#include "players/pointer_input.h"
#include "players/scene_camera.h"
#include "players/sound_player.h"

namespace Chess::Game {

// The parts of the game scene a human player works through, found when the player is built.
struct HumanPlayerScene {
  BoardViewControls& boardUI;
  SceneCamera& cam;
  PointerInput& input;
  BoardHover& gameManager;
  SoundPlayer& audio;
};

}  // namespace Chess::Game
