#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/fakes/in_memory_storage.h"
#include "puzzle/game/fakes/game_scene_fakes.h"
#include "puzzle/game/game_manager.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/input.h"
#include "runtime/scene.h"
#include "runtime/tween/tween_manager.h"
#include "ui/screens/screen.h"

namespace Kora::Testing {

// A screen the one under test leads to or comes from that another part of the game builds.
class PlainScreen final : public Screen {
 public:
  PlainScreen(Runtime::TweenManager& tweens, std::string id) : Screen(tweens) { screenId = std::move(id); }
};

// The game controller's settings for a scene under test: a shallow, single-threaded search without
// the opening book, so the computer answers at once and the same way every run.
inline Chess::Game::GameManagerSettings QuickGameSettings(::LevelData levels) {
  Chess::Game::GameManagerSettings settings;
  settings.levelData = std::move(levels);
  settings.aiSettings.depth = 2;
  settings.aiSettings.useIterativeDeepening = false;
  settings.aiSettings.useThreading = false;
  settings.aiSettings.useBook = false;
  return settings;
}

// The recording fakes of the game-flow tests that every screen scene hands the game controller; a
// scene adds the ones it does not replace by the real thing.
struct FlowFakes {
  Chess::Game::Fakes::Fader fader;
  Chess::Game::Fakes::NetworkCheck network;
  Chess::Game::Fakes::Sounds sounds;
  Chess::Game::Fakes::Humans humans;
  Chess::Game::Fakes::Keys keys;
  Chess::Game::Fakes::DailyChallenge daily;
  Chess::Game::Fakes::Analytics analytics;

  // The controller's views, these fakes beside the board, screen, screens, tick and arrow a scene has.
  Chess::Game::GameViews Views(Chess::Game::BoardPresenter& board, Chess::Game::GameScreenPresenter& screen,
                               Chess::Game::ScreenNavigator& screens, Chess::Game::VerdictTick& tick,
                               Chess::Game::HintArrow& arrow) {
    return {board, screen, screens, fader, network, tick, arrow, sounds, keys};
  }
  Chess::Game::GameManagers Managers(Chess::Game::HintWallet& wallet) { return {humans, daily, wallet, analytics}; }
};

// A 540×960 scene with one canvas on scripted input, stepped at 60 frames a second. The storage
// comes first, so the scene's objects go before the saves they write to.
class CanvasScene : public ::testing::Test {
 protected:
  static constexpr float frameSeconds = 1.0f / 60.0f;

  CanvasScene() {
    scene.SetTweens(&tweens);
    canvas = &Runtime::Ui::CreateCanvas(scene, "Canvas", &input);
  }

  // What runs beside the scene each frame, before it (the game controller's update).
  virtual void BeforeFrame() {}

  Screen& AddPlainScreen(const std::string& id) {
    Runtime::SceneObject& object = scene.CreateObject(id, &canvas->Object());
    object.AddComponent<Runtime::Ui::RectTransform>().Stretch(0, 0, 0, 0);
    return object.AddComponent<PlainScreen>(tweens, id);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      input.BeginFrame();
      BeforeFrame();
      scene.RunFrame(frameSeconds);
    }
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / frameSeconds) + 1); }
  void Frame(std::initializer_list<Runtime::InputEvent> events) {
    for (const auto& event : events) input.Push(event);
    Frames(1);
  }

  static Chess::Game::ScreenPoint CentreOf(const Runtime::SceneObject& object) {
    const Runtime::Ui::Rect rect = object.GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
    return {rect.Centre().x, rect.Centre().y};
  }
  // A press and release on the middle of the object's rectangle, as a finger would.
  void Tap(const Runtime::SceneObject& object) {
    const Chess::Game::ScreenPoint at = CentreOf(object);
    Frame({Runtime::InputEvent::Down(Runtime::PointerButton::Primary, at)});
    Frame({Runtime::InputEvent::Up(Runtime::PointerButton::Primary, at)});
  }

  Platform::Fakes::InMemorySaveBackend saves;
  Platform::Fakes::InMemoryPreferenceStore preferences;
  Runtime::TweenManager tweens;
  Runtime::Input input;
  Runtime::Scene scene{{540, 960}};
  Runtime::Ui::Canvas* canvas = nullptr;
};

}  // namespace Kora::Testing
