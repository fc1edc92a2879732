#pragma once

namespace Chess::Game {
class GameAnalytics;
class GameManager;
}
namespace Platform {
class Adverts;
}

namespace Kora {

class ScreenManager;

// What the group list works through; all of it outlives the screen.
struct MateSelectServices {
  Chess::Game::GameManager& game;
  ScreenManager& screens;
  Platform::Adverts& adverts;
  Chess::Game::GameAnalytics& analytics;
};

}  // namespace Kora
