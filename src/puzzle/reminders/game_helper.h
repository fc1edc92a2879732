#pragma once
#include <cstdint>
#include <string_view>

#include "platform/notifications/notification_services.h"
#include "platform/storage/save_file_backend.h"
#include "platform/time/date_time.h"
#include "platform/time/device_clock.h"
#include "puzzle/analytics/analytics_controller.h"
#include "puzzle/currency/currency_manager.h"
#include "puzzle/daily/daily_challenge_manager.h"

// Local notifications that bring the player back: reminders after 1, 3 and 7 days in the
// background, a challenge reminder, and "Daily Reward" two days after the hints ran out, whose 2
// hints are granted when the player returns.
class GameHelper : public Kora::CurrencyEndListener, public Chess::Game::ChallengeReminder {
 public:
  struct HintEndTracker {
    bool isHintEnd = false;
    Platform::DateTime scheduledDate = Platform::kMinDateTime;
    // "Sheduled" as in the stored trackers' field names, which existing save files use.
    bool isRewardSheduled = false;
    std::int32_t notificationId = 0;
    Platform::DateTime dueDate = Platform::kMinDateTime;

    static constexpr std::string_view XmlName = "HintEndTracker";
    template <typename Self, typename Field>
    static void XmlFields(Self& self, Field& field) {
      field("isHintEnd", self.isHintEnd);
      field("scheduledDate", self.scheduledDate);
      field("isRewardSheduled", self.isRewardSheduled);
      field("notificationId", self.notificationId);
      field("dueDate", self.dueDate);
    }
  };

  struct DailyChallengeTracker {
    std::int32_t notificationId = 0;
    bool isSheduled = false;  // spelt as the stored field name
    Platform::DateTime dueDate = Platform::kMinDateTime;

    static constexpr std::string_view XmlName = "DailyChallengeTracker";
    template <typename Self, typename Field>
    static void XmlFields(Self& self, Field& field) {
      field("notificationId", self.notificationId);
      field("isSheduled", self.isSheduled);
      field("dueDate", self.dueDate);
    }
  };

  struct Services {
    Platform::SaveFileBackend& saves;
    Platform::DeviceClock& clock;
    Platform::SimpleNotificationService& simpleNotifications;
    Platform::ChannelNotificationService& channelNotifications;
    Kora::CurrencyManager& currency;
    AnalyticsController& analytics;
  };

  static constexpr const char* dataKey = "Game_Helper_Data";
  static constexpr const char* hintKey = "Hint Last End";
  static constexpr const char* dailyChallengeKey = "daily challenge";
  static constexpr const char* dailyNotificationKey = "daily Notification";
  static constexpr const char* weeklyNotificationKey = "weekly Notification";

  explicit GameHelper(Services services);
  ~GameHelper() override;
  GameHelper(const GameHelper&) = delete;
  GameHelper& operator=(const GameHelper&) = delete;

  static GameHelper* Instance;

  // Component start, and every return to the foreground: an opening from a notification is
  // handled, and the reward is granted when it is due.
  void Start();
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  void OnCurrencyEnd() override;
  void resetChallengeData() override;
  void checkHintNotification();
  void GiveHints();
  void resetHintData();
  void ScheduleNotifications();
  void save();
  void updateData();

  DailyChallengeTracker challengeData;
  HintEndTracker hintData;
  DailyChallengeTracker weeklyNotificationData;
  DailyChallengeTracker dailyNotificationData;

 private:
  void InitializeData();
  void SendReminder(std::chrono::hours delay, const char* title, const char* text, const char* data);
  void OnReturnToForeground();
  void HandleNotificationClick();
  int Hints() const { return services.currency.getAmount("hint"); }

  Services services;
};
