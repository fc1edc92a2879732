#pragma once
#include <filesystem>

#include "runtime/canvas/button.h"
#include "runtime/canvas/text.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/screen.h"
#include "ui/screens/screen_manager.h"
#include "ui/screens/screen_site.h"
#include "view/training_runs.h"

namespace Kora {

// The panel at the end of a run ("run_summary", over the game screen): what ended it, the puzzles
// solved, the best kept (or the rating's change), and the ways on: the same run again, or back to
// the screen the run was started from.
class RunSummaryScreen final : public Screen {
 public:
  struct Parts {
    Runtime::Ui::Text* heading = nullptr;
    Runtime::Ui::Text* score = nullptr;
    Runtime::Ui::Text* detail = nullptr;
    Runtime::Ui::Button* again = nullptr;
    Runtime::Ui::Button* done = nullptr;
  };
  RunSummaryScreen(Runtime::TweenManager& tweens, ScreenManager& screens, MenuLook look, Parts parts);

  void Follow(Chess::Game::TrainingRuns& runs) { runs_ = &runs; }
  void OnShowing() override;

 private:
  ScreenManager& screens_;
  MenuLook look_;
  Parts parts_;
  Chess::Game::TrainingRuns* runs_ = nullptr;
};

Screen& BuildRunSummaryScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora
