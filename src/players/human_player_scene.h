#pragma once
#include "view/board_hover.h"
#include "view/board_view_controls.h"
#include "view/pointer_input.h"
#include "view/scene_camera.h"
#include "view/sound_player.h"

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
