#pragma once
#include <functional>

#include "runtime/canvas/button.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/text.h"
#include "view/board_settings.h"
#include "view/colour.h"

namespace Kora {

// One choice of the board settings: a button that makes it, painted as chosen or not.
struct BoardChoice {
  Runtime::Ui::Button* button = nullptr;
  // Filled with the accent while chosen (a segment's face, a swatch's ring).
  Runtime::Ui::Image* face = nullptr;
  // The segment's caption, if it has one: the accent's ink while chosen.
  Runtime::Ui::Text* caption = nullptr;
  Chess::Game::Colour idleFace;
  Chess::Game::Colour idleInk;
  std::function<bool(const Chess::Game::BoardSettings&)> chosen;
  std::function<void(Chess::Game::BoardSettings&)> choose;
};

}  // namespace Kora
