#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include "manager_fakes.h"
#include "platform/fakes/fixed_device_clock.h"
#include "platform/fakes/recording_analytics.h"
#include "platform/fakes/recording_notifications.h"
#include "puzzle/analytics/analytics_controller.h"
#include "puzzle/currency/currency_manager.h"
#include "puzzle/daily/daily_challenge_manager.h"
#include "puzzle/game/game_story.h"
#include "puzzle/reminders/game_helper.h"
#include "puzzle/scores/score_manager.h"

namespace Chess::Game {

// The game scene with its real managers wired to one another, as the scene wires them (the game
// controller, scores, daily challenge, hint currency, reminders and the analytics reporter), over
// fake views and platform services. Launch() is the app starting again on the same storage.
class WholeScene : public GameStory {
 protected:
  static constexpr int startingHints = 1;

  WholeScene() : GameStory(false) {
    challenges.levels = {{0, "1,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1"},                                 // Ra8#
                         {1, "2,8/4k3/R7/8/8/8/8/1R5K w - - 0 1,1,49,0,40,56,0,52,60,0"}};         // Rb7+, Ra8#
    Launch();
  }
  ~WholeScene() override { Close(); }

  // Created in the order the scene creates them, then enabled and started.
  void Launch() {
    Close();
    analyticsReporter = std::make_unique<AnalyticsController>(analyticsServices);
    currency = std::make_unique<Kora::CurrencyManager>(
        Kora::CurrencyManager::Services{*storage, preferences, adverts, urls, followView},
        std::vector<Kora::CurrencyManager::CurrencyInfo>{{"hint", startingHints, &counter}}, "https://example.org/follow");
    reminders = std::make_unique<GameHelper>(
        GameHelper::Services{*storage, clock, notifications, notifications, *currency, *analyticsReporter});
    dailyManager = std::make_unique<DailyChallengeManager>(
        DailyChallengeManager::Scene{*storage, clock, panel, screens, *reminders}, challenges);
    dailySource = dailyManager.get();
    hintWallet = currency.get();
    gameAnalytics = analyticsReporter.get();
    Build();
    scores = std::make_unique<ScoreManager>(*storage, *game, gameScreen, *dailyManager,
                                            std::vector<ScoreManager::MateData>{{0, {}}, {0, {}}, {5, {}}});
    dailyManager->Follow(*game);
    scores->OnEnable();
    dailyManager->OnEnable();
    dailyManager->Start();
    reminders->Start();
  }

  // The app quits: the components go, those made on the controller before it.
  void Close() {
    if (reminders) reminders->OnApplicationQuit();
    scores.reset();
    game.reset();
    dailyManager.reset();
    reminders.reset();
    currency.reset();
    analyticsReporter.reset();
  }

  std::vector<std::string> AnalyticsNames() const {
    std::vector<std::string> names;
    for (const auto& event : analyticsServices.events) names.push_back(event.name);
    return names;
  }

  // A Monday morning.
  Platform::Fakes::FixedDeviceClock clock{std::chrono::local_days{std::chrono::year{2026} / 12 / 21} +
                                          std::chrono::hours(9)};
  Platform::Fakes::RecordingAnalytics analyticsServices;
  Platform::Fakes::RecordingNotifications notifications;
  ManagerFakes::FollowView followView;
  ManagerFakes::Counter counter;
  ManagerFakes::Panel panel;
  ChallengeLevels challenges;

  std::unique_ptr<AnalyticsController> analyticsReporter;
  std::unique_ptr<Kora::CurrencyManager> currency;
  std::unique_ptr<GameHelper> reminders;
  std::unique_ptr<DailyChallengeManager> dailyManager;
  std::unique_ptr<ScoreManager> scores;
};

}  // namespace Chess::Game
