#pragma once
#include "view/game_analytics.h"
#include "view/level_catalogue.h"

namespace Platform {
class Adverts;
}

namespace Kora {

class ScreenManager;

// What the group list works through; all of it outlives the screen.
struct MateSelectServices {
  Chess::Game::LevelCatalogue& game;
  ScreenManager& screens;
  Platform::Adverts& adverts;
  Chess::Game::GameAnalytics& analytics;
};

}  // namespace Kora
