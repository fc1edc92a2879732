#pragma once
#include "view/game_analytics.h"
#include "view/level_catalogue.h"

namespace Platform {
class Adverts;
}

namespace Kora {

class ScreenManager;

// What the group list works through; all of it outlives the screen. The game and the analytics
// come with MateScreen::Follow once they exist, before the list is first shown.
struct MateSelectServices {
  ScreenManager& screens;
  Platform::Adverts& adverts;
  Chess::Game::LevelCatalogue* game = nullptr;
  Chess::Game::GameAnalytics* analytics = nullptr;
};

}  // namespace Kora
