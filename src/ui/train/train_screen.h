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

// The training menu ("train", from the home screen's "Train"): rated play, the themes, a streak and
// three minutes, each button with the player's rating or best. Coming back here leaves a run.
class TrainScreen final : public Screen {
 public:
  struct Parts {
    Runtime::Ui::Button* rated = nullptr;
    Runtime::Ui::Button* themes = nullptr;
    Runtime::Ui::Button* streak = nullptr;
    Runtime::Ui::Button* threeMinutes = nullptr;
    Runtime::Ui::Text* ratedLabel = nullptr;
    Runtime::Ui::Text* streakLabel = nullptr;
    Runtime::Ui::Text* threeMinutesLabel = nullptr;
  };
  TrainScreen(Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& screens, const MenuLook& look, Parts parts);

  void Follow(Chess::Game::TrainingRuns& runs) { runs_ = &runs; }
  void OnShowing() override;

 private:
  Chess::Game::ScreenNavigator& screens_;
  Parts parts_;
  std::string ratedText_, streakText_, threeMinutesText_, bestText_;
  Chess::Game::TrainingRuns* runs_ = nullptr;
};

Screen& BuildTrainScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora
