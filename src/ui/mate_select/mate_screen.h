#pragma once
#include <functional>

#include "runtime/scene_object.h"
#include "ui/mate_select/mate_btn.h"
#include "ui/mate_select/mate_select_services.h"
#include "ui/screens/screen.h"

namespace Kora {

// The screen "mate_select": one entry per group of the level catalogue with the group's progress.
// A tap on an entry opens the group's level pages, and its bookmark button the group's bookmarked
// levels; until the level pages are a screen of the manager, a tap on an entry starts the group's
// current level instead and the bookmark buttons are hidden, so no button leads nowhere.
class MateScreen final : public Screen {
 public:
  // Builds one entry under the container, with its MateBtn (on the screen's services) and the button
  // of the whole entry.
  using EntryTemplate =
      std::function<MateBtn&(Runtime::SceneObject& container, const MateSelectServices& services)>;

  MateScreen(Runtime::TweenManager& tweens, MateSelectServices services, EntryTemplate btnPrefab,
             std::string entryPrefix);

  // The game the entries show and start, and the analytics told of a start; before the first showing.
  void Follow(Chess::Game::LevelCatalogue& game, Chess::Game::GameAnalytics& analytics) {
    services_.game = &game;
    services_.analytics = &analytics;
  }

  // The level screen is to list the bookmarks of group `bkmMateIndex`; cleared on every showing.
  bool isBookMarkedMateSelected = false;
  Runtime::SceneObject* container = nullptr;
  int bookMarkedButtonsCount = 0;
  int bkmMateIndex = 0;

  void OnShowing() override;
  // The title of the player's own group, "My problems".
  std::string ownGroupTitle = "My problems";
  // `clicked`: an entry, named after its group index.
  void OnClickListener(const Runtime::SceneObject& clicked);
  void selectBookMarkedMate(int Mateindex);
  int getBookMarkedButtonsCount();
  // One entry per group, named 0, 1, …, titled with the prefix and the group's number from 1.
  void generateButtons(int groupCount);

 private:
  bool LevelPagesExist() const;
  void ShowOwnGroup(MateBtn& entry, int levels, int mastered);

  MateSelectServices services_;
  EntryTemplate btnPrefab_;
  std::string entryPrefix_;
};

}  // namespace Kora
