/*
 * Lets gameplay code report its milestones as plain integers through an interface, with no
 * analytics library named here and no result handed back to callers.
 */
#pragma once

namespace Chess::Game {

// The gameplay milestones reported to analytics.
class GameAnalytics {
 public:
  virtual ~GameAnalytics() = default;
  virtual void AnalyticsLevelStarted(int level, int mateName) = 0;
  virtual void AnalyticsLevelUp(int level, int mateName, int score) = 0;
  virtual void AnalyticsLevelHint(int level, int mateName) = 0;
  virtual void AnalyticsDailyChallengeComplete(int level) = 0;
  virtual void AnalyticsGameRetry(int level, int mate) = 0;
};

}  // namespace Chess::Game
