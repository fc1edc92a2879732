/*
 * Routes the choice of a free game: two players start at once, while a game against the computer
 * waits until selectColor passes on the side. Both paths need the game given by Follow.
 */
#include "ui/mode_select/mode_select_screen.h"

#include "platform/core/log.h"

namespace Kora {

using Chess::Game::Modes;

ModeSelectScreen* ModeSelectScreen::Instance = nullptr;

// Both button pointers must be set, as they are dereferenced here.
ModeSelectScreen::ModeSelectScreen(Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& screens, Parts parts)
    : Screen(tweens), screens_(screens), parts_(parts) {
  screenId = "color_select";
  if (!Instance) Instance = this;
  // The buttons are children of the screen and go with it.
  parts_.white->onClick.Add([this] { selectColor(0); });
  parts_.black->onClick.Add([this] { selectColor(1); });
}

ModeSelectScreen::~ModeSelectScreen() {
  // A later screen never took the slot, so its end must not clear it.
  if (Instance == this) Instance = nullptr;
}

void ModeSelectScreen::selectMode(int mode) {
  if (!game_) {
    Platform::Log("ModeSelectScreen: no game controller to start a game with");
    return;
  }
  // Any value but 0 means the computer.
  selectedMode = mode == 0 ? Modes::Player_Vs_Player : Modes::Player_Vs_Ai;
  game_->SetMode(selectedMode);
  if (selectedMode == Modes::Player_Vs_Ai) {
    screens_.show("color_select");
    return;
  }
  game_->StartTwoPlayerGame();
  screens_.show("game");
}

void ModeSelectScreen::selectColor(int id) {
  if (game_) game_->setColor(id);
}

}  // namespace Kora
