/*
 * Builds the whole menu for a test and tears it down again. The constructor creates the screens,
 * then the wallet, then the game, because each is handed something made before it, and lets the
 * screens follow the game before starting it. A test then drives taps and frames, with BeforeFrame
 * advancing the adverts and the game, while the helpers find objects by name and read back the
 * current screen, the stack and the saved volumes.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board_view/piece_images.h"
#include "board_view/stored_board_settings.h"
#include "platform/core/assets_folder.h"
#include "platform/adverts/desktop_adverts.h"
#include "platform/device/in_memory_clipboard.h"
#include "platform/fakes/recording_audio.h"
#include "platform/storage/save_store.h"
#include "platform/time/frame_scheduler.h"
#include "puzzle/currency/currency_manager.h"
#include "puzzle/game/game_story.h"
#include "ui/home/create_main_screen.h"
#include "ui/mode_select/create_color_select_screen.h"
#include "ui/rate_us/create_rate_us_screen.h"
#include "ui/rate_us/rating_request_navigator.h"
#include "ui/screens/screen_manager.h"
#include "ui/settings/create_settings_screen.h"
#include "ui/shop/advert_stand_in.h"
#include "ui/shop/create_shop_screen.h"
#include "ui/support/canvas_scene.h"

namespace Kora {

// The menu screens on a 540×960 canvas, wired as the game wires them: the real screen manager, audio
// manager (on recording players), currency manager, desktop adverts with their stand-in, and the
// game controller on the game-flow fakes, stepped at 60 frames a second on scripted input. The game
// screen, the group list and the calendar are plain screens here.
class MenuScene : public Testing::CanvasScene {
 protected:
  static constexpr int startingHints = 3;

  explicit MenuScene(int rateEvery = 0) {
    screens = &scene.CreateObject("ScreenManager").AddComponent<ScreenManager>(&input);
    screens->mobileBackBtnEnable = true;
    navigator = &scene.CreateObject("RatingRequests").AddComponent<RatingRequestNavigator>(*screens);
    // Made before the home and settings screens, which are handed *audio and so need the pointer
    // filled.
    audio = std::make_unique<AudioManager>(saves, &effects, &music, std::vector<AudioManager::AudioInfo>{});

    Runtime::SceneObject& canvasObject = canvas->Object();
    modes = &CreateColorSelectScreen(canvasObject, tweens, *screens, Chess::Game::PieceThemeFromFolder());
    home = &CreateMainScreen(canvasObject, tweens, {*screens, *modes, *audio, adverts}, "sounds/music.ogg");
    settings = &CreateSettingsScreen(canvasObject, tweens, *audio, urls, boardSettings);
    rateUs = &CreateRateUsScreen(canvasObject, tweens, *screens, urls, preferences);
    shop = &CreateShopScreen(canvasObject, tweens, adverts, preferences);
    for (const char* id : {"game", "mate_select", "daily_challenge"}) elsewhere[id] = &AddPlainScreen(id);
    screens->screens = {home, modes, settings, rateUs, shop, elsewhere["game"], elsewhere["mate_select"],
                        elsewhere["daily_challenge"]};
    standIn = &CreateAdvertStandIn(scene, &input, adverts);

    // Both counters join the group that the hint entry points to, so one change in the wallet can
    // reach the home screen and the shop alike.
    counters.Add(home->Counter());
    counters.Add(shop->Counter());
    // Needs the shop screen built above, and has to exist before the game, whose managers are
    // built from *currency.
    currency = std::make_unique<CurrencyManager>(
        CurrencyManager::Services{saves, preferences, adverts, urls, *shop},
        std::vector<CurrencyManager::CurrencyInfo>{{"hint", startingHints, &counters}}, "https://social.example/zelvar");

    Chess::Game::GameManagerSettings gameSettings = Testing::QuickGameSettings(Chess::Game::StoryCatalogue());
    gameSettings.showRateUsAfterEach = rateEvery;
    game = std::make_unique<Chess::Game::GameManager>(
        Chess::Game::GameManagerScene{fakes.Views(fakes.board, fakes.gameScreen, *navigator, fakes.tick, fakes.arrow),
                                      fakes.Managers(*currency),
                                      {adverts, scene.Scheduler(), saves, preferences, clipboard, urls}},
        std::move(gameSettings));
    // Following needs the finished game and wallet, and comes before Start so that the screens are
    // already attached while it runs.
    home->Follow(*game);
    modes->Follow(*game);
    shop->Follow(*currency);
    game->Start();
    // The first frame has to come after game is set, since BeforeFrame dereferences it.
    Frames(1);
  }
  ~MenuScene() override {
    // The scene belongs to the base class and outlives the members declared here, so the screens
    // are destroyed by hand while the audio, adverts and settings they were given still exist. The
    // game goes after the screens that follow it.
    scene.Destroy(canvas->Object());
    scene.Destroy(standIn->Object());
    game.reset();
  }

  void BeforeFrame() override {
    adverts.Update(frameSeconds);
    game->Update();
  }

  // A tap, then the screen's transition.
  void TapAndSettle(const Runtime::SceneObject& object) {
    Tap(object);
    Seconds(0.6f);
  }
  // The screen's object of that name, at any depth (the layout groups a screen's buttons).
  static const Runtime::SceneObject& Child(const Screen& screen, const std::string& name) {
    const Runtime::SceneObject* found = Below(screen.Object(), name);
    // A misspelt name fails with the name and the screen in the message instead of dereferencing
    // null. Inactive objects are found too, since the search does not look at their state.
    if (!found) throw std::logic_error("no " + name + " on " + screen.screenId);
    return *found;
  }
  // Searches depth first in child order, without testing the object itself. With duplicate names
  // the first one met wins, even if nested deeper: for children A (holding X) and X, it returns
  // the X inside A. Null means there is none.
  static const Runtime::SceneObject* Below(const Runtime::SceneObject& object, const std::string& name) {
    for (int i = 0; i < object.ChildCount(); ++i) {
      const Runtime::SceneObject& child = object.Child(i);
      if (child.Name() == name) return &child;
      if (const Runtime::SceneObject* found = Below(child, name)) return found;
    }
    return nullptr;
  }
  std::string Current() const { return screens->CurrentScreenId(); }
  std::vector<std::string> History() const {
    std::vector<std::string> ids;
    for (const Screen* screen : screens->ScreenStack) ids.push_back(screen->screenId);
    return ids;
  }
  // The two volumes as the save file "Sound" holds them.
  std::pair<float, float> SavedVolumes() {
    // Opens the store afresh, so the values come from what was saved and not from the audio
    // manager's memory.
    Platform::SaveStore file("Sound", saves);
    EXPECT_TRUE(file.Load());
    // The default of -1 is no volume the tests set, so a missing key shows up as a mismatch.
    return {file.GetFloat("sfx", -1.0f), file.GetFloat("music", -1.0f)};
  }

  struct Fakes : Testing::FlowFakes {
    Chess::Game::Fakes::BoardView board;
    Chess::Game::Fakes::GameScreen gameScreen;
    Chess::Game::Fakes::Tick tick;
    Chess::Game::Fakes::Arrow arrow;
  } fakes;
  Chess::Game::StoredBoardSettings boardSettings{preferences};
  Platform::Fakes::RecordingEffects effects;
  Platform::Fakes::RecordingMusic music;
  Platform::DesktopAdverts adverts{2.0f};
  Platform::InMemoryClipboard clipboard;
  Chess::Game::Fakes::Urls urls;
  // Declared after the two players it is given pointers to, so it is destroyed before them;
  // counters and currency below are ordered for the same reason.
  std::unique_ptr<AudioManager> audio;
  CurrencyCounters counters;
  std::unique_ptr<CurrencyManager> currency;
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
