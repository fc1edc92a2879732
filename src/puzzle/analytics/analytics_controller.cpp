/*
 * Turns gameplay milestones into log lines and analytics events. Level starts, level-ups, hints,
 * daily challenges and notification clicks go to both services, each in its own format, while
 * retries and logins go to Main alone. Level starts and level-ups also add a progression record.
 * Setup runs in the callback of the dependency check that the constructor requests, and ends with
 * the login event.
 */
#include "puzzle/analytics/analytics_controller.h"

#include "platform/core/log.h"

namespace {

using Platform::AnalyticsParameter;
using Platform::AnalyticsService;
namespace Names = Platform::AnalyticsNames;

std::string Text(int value) { return std::to_string(value); }
// Level 7 becomes "level_7", the second key of a progression record.
std::string Stage(int level) { return "level_" + Text(level); }

}  // namespace

AnalyticsController* AnalyticsController::instance = nullptr;

AnalyticsController::AnalyticsController(Platform::Analytics& services) : services(services) {
  // The first controller keeps the role; a later one works but does not replace it.
  if (instance == nullptr) instance = this;
  // The callback captures `this`, so the controller must still exist when the check reports its
  // result.
  services.CheckDependencies([this](bool available, const std::string& status) {
    if (!available) {
      Platform::Log("Could not resolve all analytics dependencies: " + status);
      return;
    }
    // Goes before the login event, so that collection, user id and session timeout are set by the
    // time it is logged.
    Initialize();
    AnalyticsLogin();
  });
}

AnalyticsController::~AnalyticsController() {
  // Only the registered controller clears the pointer; destroying another one leaves `instance` in
  // place.
  if (instance == this) instance = nullptr;
}

void AnalyticsController::Initialize() {
  services.SetCollectionEnabled(true);
  Platform::Log("Enabling data collection.");
  services.SetUserProperty(Names::kUserPropertySignUpMethod, "Google");
  services.SetUserId("uber_user_510");
  Platform::Log("Set user properties.");
  services.SetSessionTimeout(std::chrono::minutes(30));
  // Stays false when the dependency check fails, as Initialize is then not called.
  analyticsInitialized = true;
  Platform::Log("Analytics initialized.");
}

void AnalyticsController::AnalyticsLevelStarted(int level, int mateName) {
  Platform::Log("AnalyticsLevelStarted " + Text(level) + " " + Text(mateName));
  // For level 3 and mateName 2, Main receives the text "Level 3", GameAnalytics "2" and "3" as
  // separate fields, and the progression record the keys "2" and "level_3".
  services.LogEvent(AnalyticsService::Main, Names::kEventLevelStart,
                    {{std::string(Names::kParameterLevelName), "Level " + Text(level)}});
  services.LogEvent(AnalyticsService::GameAnalytics, "levelStarted", {{"MateName", Text(mateName)}, {"level", Text(level)}});
  services.LogProgression(Platform::ProgressionStatus::Started, Text(mateName), Stage(level));
}

void AnalyticsController::AnalyticsLevelUp(int level, int mateName, int score) {
  Platform::Log("AnalyticsLevelUp " + Text(level) + " " + Text(mateName) + " " + Text(score));
  // Main takes the values as 64-bit integers, while GameAnalytics below gets the same values as
  // text.
  services.LogEvent(AnalyticsService::Main, Names::kEventLevelUp,
                    {{std::string(Names::kParameterLevel), int64_t{level}},
                     {std::string(Names::kParameterItemId), int64_t{mateName}},
                     {std::string(Names::kEventPostScore), int64_t{score}}});
  services.LogEvent(AnalyticsService::GameAnalytics, "Level_Completed",
                    {{"MateName", Text(mateName)}, {"level", Text(level)}, {"Score", Text(score)}});
  // Uses the same two keys as the Started record in AnalyticsLevelStarted, so the start and
  // completion of a level can be matched.
  services.LogProgression(Platform::ProgressionStatus::Completed, Text(mateName), Stage(level));
}

void AnalyticsController::AnalyticsLevelHint(int level, int mateName) {
  Platform::Log("AnalyticsLevelHint " + Text(level) + " " + Text(mateName));
  // The analytics back ends group events by these names as written; their mixed case stays.
  services.LogEvent(AnalyticsService::Main, "Hint_taken",
                    {{std::string(Names::kParameterLevel), int64_t{level}},
                     {std::string(Names::kParameterItemId), int64_t{mateName}}});
  services.LogEvent(AnalyticsService::GameAnalytics, "Hint_taken",
                    {{"HintTaken", std::string("Hint_Taken")}, {"MateName", Text(mateName)}, {"level", Text(level)}});
}

void AnalyticsController::AnalyticsDailyChallengeComplete(int level) {
  Platform::Log("AnalyticsDailyChallengeComplete " + Text(level));
  // Main gets the same event name here as for a retry; AnalyticsGameRetry adds a
  // kParameterLevelName value, which is what sets the two apart.
  services.LogEvent(AnalyticsService::Main, Names::kEventLevelEnd, {{std::string(Names::kParameterLevel), int64_t{level}}});
  services.LogEvent(AnalyticsService::GameAnalytics, "Daily_Challenge_Level_Complete", {{"level", Text(level)}});
}

void AnalyticsController::AnalyticsGameRetry(int level, int mate) {
  Platform::Log("AnalyticsGameRetry " + Text(level) + " " + Text(mate));
  services.LogEvent(AnalyticsService::Main, Names::kEventLevelEnd,
                    {{std::string(Names::kParameterLevel), int64_t{level}},
                     {std::string(Names::kParameterLevelName), int64_t{mate}}});
}

void AnalyticsController::HintNotificationClicked() {
  Platform::Log("HintNotificationClicked");
  // Main receives the number 1 as the click's value, GameAnalytics the word "clicked".
  services.LogEvent(AnalyticsService::Main, "hint_notification_clicked", {{"clicked", int64_t{1}}});
  services.LogEvent(AnalyticsService::GameAnalytics, "hint_notification_clicked", {{"clicked", std::string("clicked")}});
}

void AnalyticsController::NotificationClicked() {
  Platform::Log("NotificationClicked");
  services.LogEvent(AnalyticsService::Main, "notification_clicked", {{"clicked", int64_t{1}}});
  services.LogEvent(AnalyticsService::GameAnalytics, "notification_clicked", {{"clicked", std::string("clicked")}});
}

void AnalyticsController::AnalyticsLogin() {
  Platform::Log("AnalyticsLogin");
  services.LogEvent(AnalyticsService::Main, Names::kEventLogin, {});
}
