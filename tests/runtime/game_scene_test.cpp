#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "game_scene.h"
#include "platform/fakes/recording_audio.h"
#include "runtime/tween/tween_manager.h"
#include "platform/core/data_folder.h"
#include "platform/storage/save_store.h"
#include "scene_probe.h"
#include "support/fresh_data_folder.h"

namespace Zelvar {
namespace {

// The game scene as zelvar builds it, on a fresh data folder, stepped at 60 frames a second
// without a window; the script probe looks at it and presses its buttons.
class GameSceneRun : public ::testing::Test {
 protected:
  static constexpr float frameSeconds = 1.0f / 60.0f;

  explicit GameSceneRun(GameOptions options = {})
      : platform({}, TestSupport::UseFreshDataFolder()),
        game(scene, {platform, platform.clock, input, tweens, effects, music, platform.clipboard}, options),
        probe(scene, game) {
    Seconds(0.5f);
  }
  ~GameSceneRun() override { scene.AppQuitting(); }

  void Seconds(float seconds) {
    for (int frame = static_cast<int>(seconds / frameSeconds) + 1; frame > 0; --frame) {
      input.BeginFrame();
      platform.Update(frameSeconds);
      scene.RunFrame(frameSeconds);
    }
  }
  void Press(std::string_view button) {
    const std::optional<ScreenPoint> at = probe.ButtonOnScreen(button);
    ASSERT_TRUE(at) << button;
    input.Push(Runtime::InputEvent::Moved(*at));
    input.Push(Runtime::InputEvent::Down(Runtime::PointerButton::Primary, *at));
    Seconds(frameSeconds);
    input.Push(Runtime::InputEvent::Up(Runtime::PointerButton::Primary, *at));
    Seconds(0.6f);
  }
  // The saves handed over so far are written, and a frame tells what failed.
  void WrittenAndTold() {
    platform.saveWriter.Flush();
    Seconds(frameSeconds);
  }
  void Key(const char* key) {
    input.Push(Runtime::InputEvent::KeyDown(key));
    Seconds(frameSeconds);
    input.Push(Runtime::InputEvent::KeyUp(key));
    Seconds(0.6f);
  }
  // The board is drawn somewhere on the screen.
  bool BoardOnScreen() const {
    const std::optional<float> shift = game.BoardShift();
    return shift && std::abs(*shift) < 2.0f * scene.MainCamera().HalfWidth();
  }

  Platform::DesktopPlatform platform;
  Platform::Fakes::RecordingEffects effects;
  Platform::Fakes::RecordingMusic music;
  Runtime::TweenManager tweens;
  Runtime::Scene scene{{540, 960}};
  // As zelvar does, before anything is built on the scene.
  const bool tweensSet = (scene.SetTweens(&tweens), true);
  Runtime::Input input;
  // Built from the members above, so it has to be declared after them, and the probe after the
  // game.
  GameScene game;
  SceneProbe probe;
};

TEST_F(GameSceneRun, APlainStartIsTheHomeScreenWithItsMusicAndNoBoard) {
  EXPECT_EQ(probe.CurrentScreen(), "main");
  EXPECT_FALSE(music.playing.empty());
  EXPECT_FALSE(BoardOnScreen());
  EXPECT_TRUE(probe.ButtonOnScreen("Puzzles"));
  EXPECT_FALSE(probe.ButtonOnScreen("Retry")) << "the game screen's buttons are parked off the screen";
}

TEST_F(GameSceneRun, TheButtonsLeadToAPuzzleAndTheBackKeyHome) {
  Press("Puzzles");
  EXPECT_EQ(probe.CurrentScreen(), "mate_select");
  Press("Mate 2");
  EXPECT_EQ(probe.CurrentScreen(), "level_select");
  EXPECT_FALSE(BoardOnScreen()) << "the board shows only with the game screen";
  Press("1");
  EXPECT_EQ(probe.CurrentScreen(), "game");
  EXPECT_TRUE(BoardOnScreen());
  // A shift of zero means that the board has finished sliding in, not merely that part of it
  // shows.
  EXPECT_EQ(*game.BoardShift(), 0.0f);
  const std::vector<std::string> counter = probe.VisibleTexts("HintCounter");
  EXPECT_EQ(counter, std::vector<std::string>{"3"});

  // One press of Escape goes back one screen.
  Key("escape");
  EXPECT_EQ(probe.CurrentScreen(), "level_select");
  // Two more presses are needed, as the mate selection lies between the level selection and the
  // home screen.
  Key("escape");
  Key("escape");
  EXPECT_EQ(probe.CurrentScreen(), "main");
}

class GameSceneStartedOnALevel : public GameSceneRun {
 protected:
  // Static because it is called to make the base class's argument, before the fixture itself
  // exists. Group 1 counts from 0, so it is the second one.
  static GameOptions Level() {
    GameOptions options;
    options.start = GameOptions::Start::Level;
    options.group = 1;
    return options;
  }
  GameSceneStartedOnALevel() : GameSceneRun(Level()) {}
};

TEST_F(GameSceneStartedOnALevel, TheGameIsOverTheHomeScreen) {
  EXPECT_EQ(probe.CurrentScreen(), "game");
  EXPECT_TRUE(game.Game().isPlaying);
  // The selection screens were never opened on this start, so a single Escape leads straight home.
  Key("escape");
  EXPECT_EQ(probe.CurrentScreen(), "main");
  EXPECT_FALSE(BoardOnScreen());
}

TEST_F(GameSceneStartedOnALevel, TheGameKeysStandAsideUnderAnAdvert) {
  platform.adverts.RequestInterstitial();
  platform.adverts.ShowInterstitial();
  Key("s");
  EXPECT_EQ(game.Game().currentSelectedLevel, 0) << "S skipped the level under the advert";
  platform.adverts.CloseInterstitial();
  Key("s");
  EXPECT_EQ(game.Game().currentSelectedLevel, 1);
}

TEST_F(GameSceneStartedOnALevel, TheGameKeysActOnlyOnTheGameScreen) {
  Key("escape");
  Key("s");
  // The game started on this level still exists behind the home screen, so its selected level can
  // show whether the key got through.
  EXPECT_EQ(game.Game().currentSelectedLevel, 0) << "S on the home screen skipped the level behind it";
  Press("Puzzles");
  Press("Mate 2");
  Press("1");
  // The same key on the game screen must move from level 0 to 1, which shows that the earlier
  // check did not pass just because the key does nothing.
  Key("s");
  EXPECT_EQ(game.Game().currentSelectedLevel, 1);
}

// The bookmark button saves the progress at once; a folder at the save's temporary name makes that
// save fail, as a full or broken disk would.
TEST_F(GameSceneStartedOnALevel, AFailedSaveIsToldOnTheGameScreen) {
  const std::filesystem::path blocker = Platform::PersistentDataFolder() / "SAVE_FILE_KEY.dat.tmp";
  std::filesystem::create_directories(blocker / "in the way");
  Press("Bookmark");
  WrittenAndTold();
  const std::vector<std::string> texts = probe.VisibleTexts("");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Progress could not be saved"), texts.end());

  std::filesystem::remove_all(blocker);
  Press("Bookmark");  // taken off again, and saved
  EXPECT_FALSE(game.Game().isLevelBookMarked(1, 0));
  platform.saveWriter.Flush();
  Platform::FileSaveBackend disk(Platform::PersistentDataFolder());
  Platform::SaveStore saved(Chess::Game::GameManager::FILE_KEY, disk);
  ASSERT_TRUE(saved.Load());
  const auto progress = saved.GetDeserialized<std::vector<Chess::SavableData::SaveData::MateSaveDate>>(
      Chess::Game::GameManager::MATE_DATA_KEY);
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->at(1).bookmarkedList, std::vector<std::int32_t>{});
}

// Saving fails while the home screen is up (the reminders save as the app goes to the
// background); the bar is cleared when a level is set up, so the player is told on reaching it.
TEST_F(GameSceneRun, ASaveFailedAwayFromTheGameIsToldWhenTheGameScreenOpens) {
  // The start's own saves are written first: a temporary file of theirs would stand where the
  // blocking folders go.
  platform.saveWriter.Flush();
  for (const char* name : {"Game_Helper_Data", "SAVE_FILE_KEY", "Chess Save", "Daily Challenge Key", "Currency"})
    std::filesystem::create_directories(Platform::PersistentDataFolder() / (std::string(name) + ".dat.tmp") / "x");
  scene.AppPaused(true);
  scene.AppPaused(false);
  Press("Puzzles");
  Press("Mate 2");
  Press("1");
  ASSERT_EQ(probe.CurrentScreen(), "game");
  const std::vector<std::string> texts = probe.VisibleTexts("");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Progress could not be saved"), texts.end());
}

}  // namespace
}  // namespace Zelvar
