#pragma once
#include <memory>
#include <string>

#include "platform/adverts/adverts.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/image.h"
#include "ui/audio/audio_manager.h"
#include "ui/mode_select/mode_select_screen.h"
#include "ui/screens/screen.h"
#include "ui/shop/currency_counter_text.h"
#include "view/challenge_calendar.h"
#include "view/game_choice.h"
#include "view/screen_navigator.h"

namespace Kora {

// The home screen ("main"): the title drops into its place, the hint counter shows for the puzzle modes, and the
// buttons lead to the daily challenge, the puzzle groups, the training runs ("train"), a game against the computer (through the
// side choice) or between two players, the stats ("stats") and the position editor beside the settings, the rating request and the settings. The sound button mutes
// and restores both volumes. The music starts the first time the home screen is shown.
class MainScreen final : public Screen {
 public:
  struct Parts {
    Runtime::Ui::RectTransform* title = nullptr;
    // Fades the title as it moves.
    Runtime::Ui::CanvasGroup* titleGroup = nullptr;
    Runtime::SceneObject* currencyContainer = nullptr;
    std::unique_ptr<CurrencyCounterText> counter;
    Runtime::Ui::Button* daily = nullptr;
    Runtime::Ui::Button* puzzles = nullptr;
    Runtime::Ui::Button* train = nullptr;
    Runtime::Ui::Button* computer = nullptr;
    Runtime::Ui::Button* twoPlayers = nullptr;
    Runtime::Ui::Button* rate = nullptr;
    Runtime::Ui::Button* calendar = nullptr;
    Runtime::Ui::Button* settings = nullptr;
    Runtime::Ui::Button* setUpPosition = nullptr;
    Runtime::Ui::Button* stats = nullptr;
    Runtime::Ui::Button* sound = nullptr;
    Runtime::Ui::Image* soundIcon = nullptr;
  };
  struct Services {
    Chess::Game::ScreenNavigator& screens;
    ModeSelectScreen& modes;
    AudioManager& audio;
    Platform::Adverts& adverts;
  };

  MainScreen(Runtime::TweenManager& tweens, Services services, Parts parts);

  Runtime::Ui::RectTransform* const title;
  Runtime::Ui::CanvasGroup* const titleGroup;
  Runtime::SceneObject* const currencyContainer;
  float titleAnimTime = 0.5f;
  Runtime::Ease titleEase = Runtime::Ease::OutBack;
  // Where the title comes from and goes to, from its place (up is positive): it drops in from above
  // within its clipped slot, fading in, and rises out fading.
  float titleOffsetY = 184.0f;
  std::string musicClip;
  std::string soundOnIcon = "icons/speaker.svg";
  std::string soundOffIcon = "icons/speaker-muted.svg";

  // The buttons act on the game once it exists; the daily button starts today's challenge through
  // the daily challenge, or says it was played (without one it opens the calendar).
  void Follow(Chess::Game::GameChoice& game, Chess::Game::ChallengeCalendar* daily = nullptr) {
    game_ = &game;
    daily_ = daily;
  }

  CurrencyCounterText& Counter() const { return *counter_; }

  // 0 free game (no hint counter), 1 puzzle, 2 daily challenge.
  void setGame(int id);
  void ToggleSound();
  bool Muted() const;

  void OnShowing() override;
  void OnHiding() override;
  void OnDestroy() override;

 private:
  void ShowSoundIcon();

  Services services_;
  std::unique_ptr<CurrencyCounterText> counter_;
  Runtime::Ui::Image* soundIcon_;
  Chess::Game::GameChoice* game_ = nullptr;
  Chess::Game::ChallengeCalendar* daily_ = nullptr;
  bool musicStarted_ = false;
  // The volumes the sound button gives back when it unmutes.
  float restoreSound_ = 1.0f;
  float restoreMusic_ = 1.0f;
};

}  // namespace Kora
