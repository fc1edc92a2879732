#pragma once
#include <string>

#include "platform/analytics/analytics.h"
#include "view/game_analytics.h"

// Reports gameplay milestones to the two analytics services. The first controller created is the
// one instance; it lives as long as the app.
class AnalyticsController : public Chess::Game::GameAnalytics {
 public:
  explicit AnalyticsController(Platform::Analytics& services);
  ~AnalyticsController() override;
  AnalyticsController(const AnalyticsController&) = delete;
  AnalyticsController& operator=(const AnalyticsController&) = delete;

  static AnalyticsController* instance;

  void AnalyticsLevelStarted(int level, int mateName) override;
  void AnalyticsLevelUp(int level, int mateName, int score) override;
  void AnalyticsLevelHint(int level, int mateName) override;
  void AnalyticsDailyChallengeComplete(int level) override;
  void AnalyticsGameRetry(int level, int mate) override;
  void HintNotificationClicked();
  void NotificationClicked();
  void AnalyticsLogin();

  bool analyticsInitialized = false;

 private:
  void Initialize();

  Platform::Analytics& services;
};
