#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/adverts/adverts.h"
#include "platform/core/event.h"
#include "runtime/canvas/text.h"
#include "ui/level_select/bkm_levels_panel.h"
#include "ui/level_select/levels_panel.h"
#include "ui/screens/screen.h"
#include "ui/screens/screen_manager.h"
#include "view/level_catalogue.h"

namespace Kora {

// The levels of one group, or the group's bookmarks, as swiped pages of 20 level buttons (screen id
// "level_select"). However many levels a group has, the screen owns exactly three rows of buttons:
// row 0 on the page before the current one, row 1 on the current page, row 2 on the page after;
// a row with no page to show waits in `Container`. A swipe moves one row across and rotates the
// rows; a jump or an entry fills all three again.
class LevelScreen final : public Screen, public LevelPagesOwner {
 public:
  struct Services {
    ScreenManager& screens;
    Platform::Adverts& adverts;
  };
  struct Parts {
    // One strip per group, by group index.
    std::vector<LevelsPanel*> mates;
    BKMLevelsPanel* bookmarkedPanel = nullptr;
    Runtime::SceneObject* Container = nullptr;
    // Makes one level button under the object given (the pool is made of these, once).
    std::function<LevelBtn&(Runtime::SceneObject&)> btnPrefab;
    Runtime::SceneObject* noBookmarkText = nullptr;
    Runtime::Ui::Text* title = nullptr;
    // "12 / 150" in group mode, the group in bookmark mode.
    Runtime::Ui::Text* caption = nullptr;
  };
  struct Texts {
    std::string titlePrefix = "Mate ";
    std::string bookmarksTitle = "Bookmarks";
    // The player's own problems, in place of the prefix and number.
    std::string ownGroupTitle = "My problems";
  };

  LevelScreen(Runtime::TweenManager& tweens, Services services, Parts parts, Texts texts);

  static LevelScreen* Instance;
  static constexpr float jumpDelaySeconds = 0.3f;

  const std::vector<LevelsPanel*> mates;
  BKMLevelsPanel* const bookmarkedPanel;
  Runtime::SceneObject* const Container;
  Runtime::SceneObject* const noBookmarkText;
  int ButtonsCount = 20;
  std::array<ButtonRow, 3> levelButtons;
  LevelsPanel* selectedPanel = nullptr;
  BKMLevelsPanel* bookMarkSelectedPanel = nullptr;
  int currentPageIndex = 0;
  bool isBack = false;

  // The catalogue, and whether the group list asked for the bookmarks of its group.
  void Follow(Chess::Game::LevelCatalogue& game, std::function<bool()> bookmarksChosen);

  void OnPageSlide(int index);
  void OnBookMarkedPanelSlide(int index);
  void OnJump(int index) override;
  void OnButtonClickAction(const LevelBtn& button);
  void resetAllButtons();
  LevelsPanel* showSelectedMate(int index);

  int LevelCount(int group) const override;
  // Of a level of the selected group.
  LevelBtnState StateOf(int level) const override;
  // Entry `entry` of the selected group's bookmarks.
  int BookmarkedLevel(int entry) const;
  bool InBookmarkMode() const { return bookMarkSelectedPanel != nullptr; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShowing() override;
  void OnHiding() override;
  void OnDestroy() override;

 private:
  void BuildPool();
  void ShowBookmarks();
  void ShowGroup();
  // The rows on the pages before, at and after `page`.
  void FillAround(PageStrip& strip, int page);
  // One page on from the current one moves one row and rotates; any other change fills all three.
  void Turn(PageStrip& strip, int page);
  void OnSwitchingScreens(const std::string& fromId, const std::string& toId, bool back);
  Chess::Game::LevelCatalogue& Game() const;
  // Levels 0 to this minus 1 of the selected group are open.
  int SelectedOpenLevels() const;
  // "Mate 3", or the player's own group's title.
  std::string GroupTitle(int group) const;
  // What the caption counts as done: the levels passed, or in the player's own group those with a star.
  int PassedLevels(int group) const;

  Services services_;
  std::function<LevelBtn&(Runtime::SceneObject&)> btnPrefab_;
  Runtime::Ui::Text* title_;
  Runtime::Ui::Text* caption_;
  Texts texts_;
  Chess::Game::LevelCatalogue* game_ = nullptr;
  std::function<bool()> bookmarksChosen_;
  Platform::ListenerHandle switchListener_{};
  Platform::RoutineId jumpRoutine_ = 0;
};

}  // namespace Kora
