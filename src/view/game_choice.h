#pragma once
#include "view/game_id_and_modes.h"

namespace Chess::Game {

// The kind of game the menus lead to, and a daily challenge started by its index: what the home
// screen, the calendar, its "played today" panel and the daily challenge ask of the game.
class GameChoice {
 public:
  virtual ~GameChoice() = default;
  virtual void setGame(Game_ID game) = 0;
  virtual Game_ID SelectedGame() const = 0;
  virtual void startDailyChallenge(int index) = 0;
  // Every challenge plays, open or not (a developer's setting).
  virtual bool AllLevelsOpen() const = 0;
};

}  // namespace Chess::Game
