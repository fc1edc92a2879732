#pragma once
#include <filesystem>

#include "runtime/canvas/button.h"
#include "runtime/canvas/text.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/screen.h"
#include "ui/screens/screen_site.h"
#include "view/screen_navigator.h"
#include "view/training_runs.h"

namespace Kora {

// Rated play ("rated"): the player's rating, its deviation and the latest attempt's change, and the
// button that plays puzzles chosen near it. Coming back here leaves the run.
class RatedScreen final : public Screen {
 public:
  struct Parts {
    Runtime::Ui::Text* rating = nullptr;
    Runtime::Ui::Text* deviation = nullptr;
    Runtime::Ui::Text* change = nullptr;
    Runtime::Ui::Button* play = nullptr;
  };
  RatedScreen(Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& screens, const MenuLook& look, Parts parts);

  void Follow(Chess::Game::TrainingRuns& runs) { runs_ = &runs; }
  void OnShowing() override;

 private:
  Chess::Game::ScreenNavigator& screens_;
  Parts parts_;
  std::string deviationText_, changeText_, noAttemptsText_;
  Chess::Game::TrainingRuns* runs_ = nullptr;
};

Screen& BuildRatedScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora
