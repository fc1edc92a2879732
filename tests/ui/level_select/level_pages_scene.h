#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/in_memory_clipboard.h"
#include "platform/fakes/recording_adverts.h"
#include "runtime/canvas/page_scroll_view.h"
#include "ui/level_select/create_level_screen.h"
#include "ui/screens/screen_manager.h"
#include "ui/support/canvas_scene.h"

namespace Kora {

// A catalogue of `levels` records per group: the same mate in one, or in two, under new identifiers.
inline LevelData PagesCatalogue(const std::vector<int>& levels) {
  LevelData data;
  for (size_t g = 0; g < levels.size(); ++g) {
    Mate mate;
    for (int i = 0; i < levels[g]; ++i)
      mate.levels.push_back(std::to_string((g + 1) * 1000 + i) +
                            (g == 0 ? ",6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1,0,56,0"
                                    : ",8/4k3/R7/8/8/8/8/1R5K w - - 0 1,1,49,0,40,56,0,52,60,0"));
    data.mates.push_back(std::move(mate));
  }
  return data;
}

// The level screen on a 540×960 canvas with the real screen manager and the real game controller on
// the recording fakes of the game-flow tests, stepped at 60 frames a second on scripted input.
// Group 0 has 150 levels (8 pages), group 1 has 30 (2 pages).
class LevelPagesScene : public Testing::CanvasScene {
 protected:
  LevelPagesScene() {
    screens = &scene.CreateObject("ScreenManager").AddComponent<ScreenManager>(&input);
    Screen& home = AddPlainScreen("main");
    Screen& mates = AddPlainScreen("mate_select");
    Screen& game = AddPlainScreen("game");
    levels = &CreateLevelScreen(canvas->Object(), tweens, &input, {*screens, fakes.adverts}, 2);
    screens->screens = {&home, &mates, levels, &game};

    controller = std::make_unique<Chess::Game::GameManager>(
        Chess::Game::GameManagerScene{fakes.Views(fakes.board, fakes.gameScreen, *screens, fakes.tick, fakes.arrow),
                                      fakes.Managers(fakes.wallet),
                                      {fakes.adverts, scene.Scheduler(), saves, preferences, fakes.clipboard, fakes.urls}},
        Testing::QuickGameSettings(PagesCatalogue({150, 30})));
    levels->Follow(*controller, [this] { return bookmarkMode; });
    controller->Start();
    Frames(1);
  }
  ~LevelPagesScene() override {
    scene.Destroy(canvas->Object());
    controller.reset();
  }

  void BeforeFrame() override { controller->Update(); }

  // The group list's way in: a group's levels (or its bookmarks), then the screen's slide.
  void Enter(int group, bool bookmarks = false) {
    screens->show("mate_select");
    controller->currentSelectedMate = group;
    bookmarkMode = bookmarks;
    screens->show("level_select");
    Seconds(0.5f);
  }

  // A finger across most of the strip, to the left (forward) or to the right (back), then the settle.
  void Swipe(bool forward) {
    const Chess::Game::ScreenPoint middle = CentreOf(View());
    const float from = forward ? 440.0f : 100.0f;
    const float distance = forward ? -340.0f : 340.0f;
    Frame({Runtime::InputEvent::Down(Runtime::PointerButton::Primary, {from, middle.y})});
    for (int i = 1; i <= 20; ++i)
      Frame({Runtime::InputEvent::Moved({from + distance * static_cast<float>(i) / 20.0f, middle.y})});
    Frame({Runtime::InputEvent::Up(Runtime::PointerButton::Primary, {from + distance, middle.y})});
    Seconds(0.6f);
  }
  // Types into the selected strip's page field and presses its button.
  void TypePage(const std::string& keys) {
    Tap(Strip().jumpToVal->Object());
    for (const char key : keys) {
      Frame({Runtime::InputEvent::KeyDown(std::string(1, key))});
      Frame({Runtime::InputEvent::KeyUp(std::string(1, key))});
    }
    Tap(Strip().jumpToButton->Object());
    Seconds(0.6f);
  }

  LevelsPanel& Strip() const { return *levels->selectedPanel; }
  PageStrip& Shown() const {
    return levels->InBookmarkMode() ? static_cast<PageStrip&>(*levels->bookMarkSelectedPanel) : Strip();
  }
  const Runtime::SceneObject& View() const { return Shown().layout->Object(); }
  int CurrentPage() const { return Shown().layout->CurrentPage(); }

  // The level indices (button names) shown on page p, in reading order of their cells.
  std::vector<int> OnPage(int page) const {
    std::vector<std::pair<std::pair<float, float>, int>> cells;
    const Runtime::SceneObject& object = *Shown().Pages.at(page);
    for (int i = 0; i < object.ChildCount(); ++i) {
      const Runtime::SceneObject& button = object.Child(i);
      if (!button.ActiveSelf()) continue;
      const Runtime::Vec2 at = button.GetComponent<Runtime::Ui::RectTransform>()->AnchoredPosition();
      cells.push_back({{-at.y, at.x}, std::stoi(button.Name())});
    }
    std::sort(cells.begin(), cells.end());
    std::vector<int> shown;
    for (const auto& cell : cells) shown.push_back(cell.second);
    return shown;
  }
  // The pages beside the current one hold exactly their own levels, and every other page is empty.
  void ExpectPagesAround(int current, int levelCount) const {
    for (int page = 0; page < Strip().PageCount(); ++page) {
      const bool near = page >= current - 1 && page <= current + 1;
      const std::vector<int> expected =
          near ? Levels(page * 20, std::min(page * 20 + 19, levelCount - 1)) : std::vector<int>{};
      EXPECT_EQ(OnPage(page), expected) << "page " << page << " with page " << current << " shown";
    }
  }
  static std::vector<int> Levels(int first, int last) {
    std::vector<int> range;
    for (int level = first; level <= last; ++level) range.push_back(level);
    return range;
  }
  // Every level button under the screen, on a page or in the pool, active or not.
  std::vector<const LevelBtn*> AllButtons() const {
    std::vector<const LevelBtn*> found;
    Collect(levels->Object(), found);
    std::sort(found.begin(), found.end());
    return found;
  }
  static void Collect(const Runtime::SceneObject& object, std::vector<const LevelBtn*>& found) {
    if (const auto* button = object.GetComponent<LevelBtn>()) found.push_back(button);
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), found);
  }
  // The pool button now named `level` on page p.
  LevelBtn& ButtonOf(int page, int level) const {
    Runtime::SceneObject* found = Shown().Pages.at(page)->FindChild(std::to_string(level));
    if (!found) throw std::logic_error("no button " + std::to_string(level) + " on page " + std::to_string(page));
    return *found->GetComponent<LevelBtn>();
  }

  struct Fakes : Testing::FlowFakes {
    Chess::Game::Fakes::BoardView board;
    Chess::Game::Fakes::GameScreen gameScreen;
    Chess::Game::Fakes::Tick tick;
    Chess::Game::Fakes::Arrow arrow;
    Chess::Game::Fakes::Wallet wallet;
    Platform::Fakes::RecordingAdverts adverts;
    Platform::InMemoryClipboard clipboard;
    Chess::Game::Fakes::Urls urls;
  } fakes;
  ScreenManager* screens = nullptr;
  LevelScreen* levels = nullptr;
  std::unique_ptr<Chess::Game::GameManager> controller;
  bool bookmarkMode = false;
};

}  // namespace Kora
