#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/canvas/button.h"
#include "runtime/canvas/text.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/screen.h"
#include "ui/screens/screen_site.h"
#include "ui/widgets/screen_layout.h"
#include "view/screen_navigator.h"
#include "view/training_runs.h"

namespace Kora {

// The themes ("themes"): a tile for each motif tag of the catalogue with its count and the share the
// player has solved; a tap plays the tag's levels, easiest unsolved first. The tiles stand in as
// many columns as the shape's width takes, filling its height. Coming back here leaves the run.
class ThemesScreen final : public Screen {
 public:
  struct Tile {
    std::string tag;
    Runtime::SceneObject* object = nullptr;
    Runtime::SceneObject* name = nullptr;
    Runtime::SceneObject* shareLine = nullptr;
    Runtime::Ui::Text* share = nullptr;
  };
  ThemesScreen(Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& screens, Runtime::SceneObject& grid,
               MenuLook look);

  // Builds a tile for each of the runs' themes.
  void Follow(Chess::Game::TrainingRuns& runs);
  void OnShowing() override;
  const std::vector<Tile>& Tiles() const { return tiles_; }

 private:
  void ShowShares();
  void Place(const Widgets::CanvasShape& shape) const;

  Chess::Game::ScreenNavigator& screens_;
  Runtime::SceneObject& grid_;
  MenuLook look_;
  std::vector<Tile> tiles_;
  Chess::Game::TrainingRuns* runs_ = nullptr;
};

Screen& BuildThemesScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora
