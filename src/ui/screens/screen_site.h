#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/screens/screen_manager.h"
#include "view/board_settings.h"
#include "view/challenge_calendar.h"
#include "view/currency_counter.h"
#include "view/free_play.h"
#include "view/game_analytics.h"
#include "view/game_choice.h"
#include "view/game_controls.h"
#include "view/hint_grants.h"
#include "view/level_catalogue.h"
#include "view/problem_shelf.h"
#include "view/problem_solving.h"
#include "view/play_stats.h"
#include "view/score_history.h"
#include "view/training_runs.h"
#include "view/win_review.h"
#include "view/wrong_move_why.h"

namespace Platform {
class Adverts;
class Clipboard;
class PreferenceStore;
class UrlOpener;
}  // namespace Platform

namespace Runtime {
class Input;
class SceneObject;
class TweenManager;
}  // namespace Runtime

namespace Kora {

class AudioManager;

// What the screens act on in the game: its ports, by the screens they serve, handed to the screens
// once the managers that implement them exist (some managers are made on the screens).
struct ScreenPorts {
  Chess::Game::GameControls& controls;
  Chess::Game::WrongMoveWhy& why;
  Chess::Game::LevelCatalogue& catalogue;
  Chess::Game::FreePlay& freePlay;
  Chess::Game::GameChoice& choice;
  Chess::Game::ChallengeCalendar& calendar;
  const Chess::Game::ScoreHistory& scores;
  HintGrants& shop;
  Chess::Game::GameAnalytics& analytics;
  Chess::Game::WinReview& review;
  Chess::Game::TrainingRuns& runs;
  Chess::Game::ProblemSolving& problems;
  Chess::Game::ProblemShelf& shelf;
  const Chess::Game::PlayStats& stats;
  const Chess::Game::BestRuns& bests;
};

// What every screen is built on: a builder takes what its screen needs from here, and asks here for
// what comes later. All of it outlives the screens.
struct ScreenSite {
  // The UI canvas's object, which each screen fills; screens built later are drawn over earlier ones.
  Runtime::SceneObject& canvas;
  // A canvas drawn over the screens and the shared back button, for a screen's own panels.
  Runtime::SceneObject& overlay;
  Runtime::TweenManager& tweens;
  // Types page numbers.
  const Runtime::Input* keys;
  // Lists every screen built so far, in the order of the table.
  ScreenManager& screens;
  AudioManager& audio;
  Platform::Adverts& adverts;
  Platform::UrlOpener& urls;
  Platform::PreferenceStore& preferences;
  // The position editor pastes from it.
  Platform::Clipboard& clipboard;
  // Looped from the first time the home screen shows (under the assets folder).
  std::string musicClip;
  // How many groups the level catalogue has.
  int groups;
  // A hint counter on a screen: the currency manager tells it every change.
  std::function<void(CurrencyCounter&)> addCounter;
  // Called once the managers exist, before the first frame, in the order given.
  std::function<void(std::function<void(const ScreenPorts&)>)> onFollow;
  // The player's board: kept in the preferences, followed by the board view and the game screen.
  Chess::Game::BoardSettingsPort& boardSettings;

  // A screen built earlier in the table, by its id; throws when none of that id and kind is built
  // yet (a table whose rows are out of order).
  template <typename Kind>
  Kind& Built(std::string_view id) const {
    Kind* found = dynamic_cast<Kind*>(screens.getScreenById(id));
    if (!found) throw std::logic_error("no screen \"" + std::string(id) + "\" of that kind is built yet");
    return *found;
  }
};

}  // namespace Kora
