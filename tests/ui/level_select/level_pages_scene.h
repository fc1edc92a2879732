#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/in_memory_clipboard.h"
#include "platform/fakes/in_memory_storage.h"
#include "platform/fakes/recording_adverts.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/fakes/game_scene_fakes.h"
#include "runtime/canvas/page_scroll_view.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/input.h"
#include "runtime/scene.h"
#include "runtime/tween/tween_manager.h"
#include "ui/level_select/create_level_screen.h"
#include "ui/screens/screen_manager.h"

namespace Kora {

// A screen the level pages lead to or come from that another part of the game builds.
class PlainScreen final : public Screen {
 public:
  PlainScreen(Runtime::TweenManager& tweens, std::string id) : Screen(tweens) { screenId = std::move(id); }
};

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
class LevelPagesScene : public ::testing::Test {
 protected:
  static constexpr float frameSeconds = 1.0f / 60.0f;

  LevelPagesScene() {
    scene.SetTweens(&tweens);
    canvas = &Runtime::Ui::CreateCanvas(scene, "Canvas", &input);
    screens = &scene.CreateObject("ScreenManager").AddComponent<ScreenManager>(&input);
    Screen& home = AddPlainScreen("main");
    Screen& mates = AddPlainScreen("mate_select");
    Screen& game = AddPlainScreen("game");
    levels = &CreateLevelScreen(canvas->Object(), tweens, &input, {*screens, fakes.adverts}, 2);
    screens->screens = {&home, &mates, levels, &game};

    Chess::Game::GameManagerSettings settings;
    settings.levelData = PagesCatalogue({150, 30});
    settings.aiSettings.depth = 2;
    settings.aiSettings.useIterativeDeepening = false;
    settings.aiSettings.useThreading = false;
    settings.aiSettings.useBook = false;
    controller = std::make_unique<Chess::Game::GameManager>(
        Chess::Game::GameManagerScene{fakes.board, fakes.gameScreen, *screens, fakes.fader, fakes.network, fakes.tick,
                                      fakes.arrow, fakes.sounds, fakes.humans, fakes.keys, fakes.daily, fakes.wallet,
                                      fakes.analytics, fakes.adverts, scene.Scheduler(), saves, preferences,
                                      fakes.clipboard, fakes.urls},
        std::move(settings));
    levels->Follow(*controller, [this] { return bookmarkMode; });
    controller->Start();
    Frames(1);
  }
  ~LevelPagesScene() override {
    scene.Destroy(canvas->Object());
    controller.reset();
  }

  Screen& AddPlainScreen(const std::string& id) {
    Runtime::SceneObject& object = scene.CreateObject(id, &canvas->Object());
    object.AddComponent<Runtime::Ui::RectTransform>().Stretch(0, 0, 0, 0);
    return object.AddComponent<PlainScreen>(tweens, id);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      input.BeginFrame();
      controller->Update();
      scene.RunFrame(frameSeconds);
    }
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / frameSeconds) + 1); }
  void Frame(std::initializer_list<Runtime::InputEvent> events) {
    for (const auto& event : events) input.Push(event);
    Frames(1);
  }

  // The group list's way in: a group's levels (or its bookmarks), then the screen's slide.
  void Enter(int group, bool bookmarks = false) {
    screens->show("mate_select");
    controller->currentSelectedMate = group;
    bookmarkMode = bookmarks;
    screens->show("level_select");
    Seconds(0.5f);
  }

  static Chess::Game::ScreenPoint CentreOf(const Runtime::SceneObject& object) {
    const Runtime::Ui::Rect rect = object.GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
    return {rect.Centre().x, rect.Centre().y};
  }
  void Tap(const Runtime::SceneObject& object) {
    const Chess::Game::ScreenPoint at = CentreOf(object);
    Frame({Runtime::InputEvent::Down(Runtime::PointerButton::Primary, at)});
    Frame({Runtime::InputEvent::Up(Runtime::PointerButton::Primary, at)});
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

  struct Fakes {
    Chess::Game::Fakes::BoardView board;
    Chess::Game::Fakes::GameScreen gameScreen;
    Chess::Game::Fakes::Fader fader;
    Chess::Game::Fakes::NetworkCheck network;
    Chess::Game::Fakes::Tick tick;
    Chess::Game::Fakes::Arrow arrow;
    Chess::Game::Fakes::Sounds sounds;
    Chess::Game::Fakes::Humans humans;
    Chess::Game::Fakes::Keys keys;
    Chess::Game::Fakes::DailyChallenge daily;
    Chess::Game::Fakes::Wallet wallet;
    Chess::Game::Fakes::Analytics analytics;
    Platform::Fakes::RecordingAdverts adverts;
    Platform::InMemoryClipboard clipboard;
    Chess::Game::Fakes::Urls urls;
  } fakes;
  Platform::Fakes::InMemorySaveBackend saves;
  Platform::Fakes::InMemoryPreferenceStore preferences;
  Runtime::TweenManager tweens;
  Runtime::Input input;
  Runtime::Scene scene{{540, 960}};
  Runtime::Ui::Canvas* canvas = nullptr;
  ScreenManager* screens = nullptr;
  LevelScreen* levels = nullptr;
  std::unique_ptr<Chess::Game::GameManager> controller;
  bool bookmarkMode = false;
};

}  // namespace Kora
