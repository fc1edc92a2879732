#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board_view/piece_images.h"
#include "platform/core/assets_folder.h"
#include "platform/adverts/desktop_adverts.h"
#include "platform/device/in_memory_clipboard.h"
#include "platform/fakes/in_memory_storage.h"
#include "platform/fakes/recording_audio.h"
#include "platform/storage/save_store.h"
#include "platform/time/frame_scheduler.h"
#include "puzzle/currency/currency_manager.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/fakes/game_scene_fakes.h"
#include "puzzle/game/game_story.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/input.h"
#include "runtime/scene.h"
#include "runtime/tween/tween_manager.h"
#include "ui/home/create_main_screen.h"
#include "ui/mode_select/create_color_select_screen.h"
#include "ui/rate_us/create_rate_us_screen.h"
#include "ui/rate_us/rating_request_navigator.h"
#include "ui/screens/screen_manager.h"
#include "ui/settings/create_settings_screen.h"
#include "ui/shop/advert_stand_in.h"
#include "ui/shop/create_shop_screen.h"

namespace Kora {

// A screen the menus lead to that another part of the game builds.
class ElsewhereScreen final : public Screen {
 public:
  ElsewhereScreen(Runtime::TweenManager& tweens, std::string id) : Screen(tweens) { screenId = std::move(id); }
};

// The menu screens on a 540×960 canvas, wired as the game wires them: the real screen manager, audio
// manager (on recording players), currency manager, desktop adverts with their stand-in, and the
// game controller on the game-flow fakes, stepped at 60 frames a second on scripted input. The game
// screen, the group list and the calendar are plain screens here.
class MenuScene : public ::testing::Test {
 protected:
  static constexpr float frameSeconds = 1.0f / 60.0f;
  static constexpr int startingHints = 3;

  explicit MenuScene(int rateEvery = 0) {
    scene.SetTweens(&tweens);
    canvas = &Runtime::Ui::CreateCanvas(scene, "Canvas", &input);
    screens = &scene.CreateObject("ScreenManager").AddComponent<ScreenManager>(&input);
    screens->mobileBackBtnEnable = true;
    navigator = &scene.CreateObject("RatingRequests").AddComponent<RatingRequestNavigator>(*screens);
    audio = std::make_unique<AudioManager>(saves, &effects, &music, std::vector<AudioManager::AudioInfo>{});

    Runtime::SceneObject& canvasObject = canvas->Object();
    modes = &CreateColorSelectScreen(canvasObject, tweens, *screens, Chess::Game::PieceThemeFromFolder());
    home = &CreateMainScreen(canvasObject, tweens, {*screens, *modes, *audio, adverts}, "sounds/music.ogg");
    settings = &CreateSettingsScreen(canvasObject, tweens, *audio, urls);
    rateUs = &CreateRateUsScreen(canvasObject, tweens, *screens, urls, preferences);
    shop = &CreateShopScreen(canvasObject, tweens, adverts, preferences);
    for (const char* id : {"game", "mate_select", "daily_challenge"}) {
      Runtime::SceneObject& object = scene.CreateObject(id, &canvasObject);
      object.AddComponent<Runtime::Ui::RectTransform>().Stretch(0, 0, 0, 0);
      elsewhere[id] = &object.AddComponent<ElsewhereScreen>(tweens, id);
    }
    screens->screens = {home, modes, settings, rateUs, shop, elsewhere["game"], elsewhere["mate_select"],
                        elsewhere["daily_challenge"]};
    standIn = &CreateAdvertStandIn(scene, &input, adverts);

    counters.Add(home->Counter());
    counters.Add(shop->Counter());
    currency = std::make_unique<CurrencyManager>(
        CurrencyManager::Services{saves, preferences, adverts, urls, *shop},
        std::vector<CurrencyManager::CurrencyInfo>{{"hint", startingHints, &counters}}, "https://social.example/zelvar");

    Chess::Game::GameManagerSettings gameSettings;
    gameSettings.levelData = Chess::Game::StoryCatalogue();
    gameSettings.aiSettings.depth = 2;
    gameSettings.aiSettings.useIterativeDeepening = false;
    gameSettings.aiSettings.useThreading = false;
    gameSettings.aiSettings.useBook = false;
    gameSettings.showRateUsAfterEach = rateEvery;
    game = std::make_unique<Chess::Game::GameManager>(
        Chess::Game::GameManagerScene{fakes.board, fakes.gameScreen, *navigator, fakes.fader, fakes.network,
                                      fakes.tick, fakes.arrow, fakes.sounds, fakes.humans, fakes.keys, fakes.daily,
                                      *currency, fakes.analytics, adverts, scene.Scheduler(), saves, preferences,
                                      clipboard, urls},
        std::move(gameSettings));
    home->Follow(*game);
    modes->Follow(*game);
    shop->Follow(*currency);
    game->Start();
    Frames(1);
  }
  ~MenuScene() override {
    scene.Destroy(canvas->Object());
    scene.Destroy(standIn->Object());
    game.reset();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      input.BeginFrame();
      adverts.Update(frameSeconds);
      game->Update();
      scene.RunFrame(frameSeconds);
    }
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / frameSeconds) + 1); }

  // A press and release on the middle of the object's rectangle, as a finger would, then the
  // screen's transition.
  void Tap(const Runtime::SceneObject& object) {
    const Runtime::Ui::Rect rect = object.GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
    const Chess::Game::ScreenPoint at{rect.Centre().x, rect.Centre().y};
    input.Push(Runtime::InputEvent::Down(Runtime::PointerButton::Primary, at));
    Frames(1);
    input.Push(Runtime::InputEvent::Up(Runtime::PointerButton::Primary, at));
    Frames(1);
  }
  void TapAndSettle(const Runtime::SceneObject& object) {
    Tap(object);
    Seconds(0.6f);
  }
  static const Runtime::SceneObject& Child(const Screen& screen, const std::string& name) {
    const Runtime::SceneObject* found = screen.Object().FindChild(name);
    if (!found) throw std::logic_error("no " + name + " on " + screen.screenId);
    return *found;
  }
  std::string Current() const { return screens->CurrentScreenId(); }
  std::vector<std::string> History() const {
    std::vector<std::string> ids;
    for (const Screen* screen : screens->ScreenStack) ids.push_back(screen->screenId);
    return ids;
  }
  // The two volumes as the save file "Sound" holds them.
  std::pair<float, float> SavedVolumes() {
    Platform::SaveStore file("Sound", saves);
    EXPECT_TRUE(file.Load());
    return {file.GetFloat("sfx", -1.0f), file.GetFloat("music", -1.0f)};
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
    Chess::Game::Fakes::Analytics analytics;
  } fakes;
  Platform::Fakes::InMemorySaveBackend saves;
  Platform::Fakes::InMemoryPreferenceStore preferences;
  Platform::Fakes::RecordingEffects effects;
  Platform::Fakes::RecordingMusic music;
  Platform::DesktopAdverts adverts{2.0f};
  Platform::InMemoryClipboard clipboard;
  Chess::Game::Fakes::Urls urls;
  std::unique_ptr<AudioManager> audio;
  CurrencyCounters counters;
  std::unique_ptr<CurrencyManager> currency;
  Runtime::TweenManager tweens;
  Runtime::Input input;
  Runtime::Scene scene{{540, 960}};
  Runtime::Ui::Canvas* canvas = nullptr;
  ScreenManager* screens = nullptr;
  RatingRequestNavigator* navigator = nullptr;
  ModeSelectScreen* modes = nullptr;
  MainScreen* home = nullptr;
  SettingsScreen* settings = nullptr;
  RateUsScreen* rateUs = nullptr;
  ShopScreen* shop = nullptr;
  AdvertStandIn* standIn = nullptr;
  std::map<std::string, Screen*> elsewhere;
  std::unique_ptr<Chess::Game::GameManager> game;
};

}  // namespace Kora
