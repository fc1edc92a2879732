#pragma once
#include "runtime/canvas/button.h"
#include "ui/screens/screen.h"
#include "view/free_play.h"
#include "view/game_id_and_modes.h"
#include "view/screen_navigator.h"

namespace Kora {

// The choice of a free game. Two players on one device start at once on the game screen; a game
// against the computer first asks for the player's side on this screen ("color_select"), whose two
// buttons pick white or black.
class ModeSelectScreen final : public Screen {
 public:
  struct Parts {
    Runtime::Ui::Button* white = nullptr;
    Runtime::Ui::Button* black = nullptr;
  };

  ModeSelectScreen(Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& screens, Parts parts);
  ~ModeSelectScreen() override;

  // The first created; later ones leave it in place.
  static ModeSelectScreen* Instance;
  Chess::Game::Modes selectedMode = Chess::Game::Modes::Player_Vs_Ai;

  // The choices act on the game once it exists.
  void Follow(Chess::Game::FreePlay& game) { game_ = &game; }

  // 0: two players, straight to the game; otherwise against the computer, through the side choice.
  void selectMode(int mode);
  // 0: the person plays white; anything else: black. The controller then shows the game.
  void selectColor(int id);

  const Parts& GetParts() const { return parts_; }

 private:
  Chess::Game::ScreenNavigator& screens_;
  Parts parts_;
  Chess::Game::FreePlay* game_ = nullptr;
};

}  // namespace Kora
