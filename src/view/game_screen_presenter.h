#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "view/colour.h"

namespace Chess::Game {

// What the game flow and the scores ask of the game screen. Panels are addressed by name; a name
// that is not one of the screen's panels hides them all.
class GameScreenPresenter {
 public:
  virtual ~GameScreenPresenter() = default;
  virtual void setUpUI(std::optional<std::string> whatToMove, const std::string& title) = 0;
  virtual void showMessage(Colour colour, const std::string& message) = 0;
  // In the screen's negative colour.
  virtual void showMessage(const std::string& message) = 0;
  virtual void OpenPromotionSelect(bool open, bool showWhite) = 0;
  virtual void showPopUp(std::string_view name) = 0;
  virtual void showGraph() = 0;

  virtual Colour positiveColor() const = 0;
  virtual Colour negativeColor() const = 0;

  // Read by the screen when it is shown again, to pick the panel to open.
  bool levelCompleted = false;
  bool levelFailed = false;
};

}  // namespace Chess::Game
