/*
 * Turns the hint balance and the app's moves between foreground and background into local
 * notifications, and keeps what was scheduled in four trackers stored in one save file. The end of
 * the hints schedules a reward; the next return to the foreground grants it, leaves it waiting or
 * withdraws it. Going to the background replaces the pending comeback reminders. A method that
 * changes a tracker then calls save(), which writes all four together and reads them back.
 */
#include "puzzle/reminders/game_helper.h"

#include "platform/core/log.h"
#include "platform/storage/save_store.h"
#include "puzzle/reminders/mobile_notification.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* channelId = "channel_id";

// A record that neither the file nor its backup can give back starts afresh, and says so.
template <typename Record>
Record StoredOrFresh(const Platform::SaveStore& database, const char* key) {
  if (std::optional<Record> stored = database.GetDeserialized<Record>(key)) return *stored;
  Platform::Log("Save file '" + database.Name() + "': '" + key + "' could not be read; it starts afresh");
  return Record{};
}

}  // namespace

GameHelper* GameHelper::Instance = nullptr;

GameHelper::GameHelper(Services services) : services(services) {
  if (Instance == nullptr) Instance = this;
  // The currency manager holds a plain pointer to this object, so the destructor has to clear it.
  // It does so only while the pointer is still this one, as a later GameHelper takes over the
  // listener but not Instance.
  services.currency.currencyEndListener = this;
  InitializeData();
}

GameHelper::~GameHelper() {
  if (services.currency.currencyEndListener == this) services.currency.currencyEndListener = nullptr;
  if (Instance == this) Instance = nullptr;
}

void GameHelper::InitializeData() {
  Platform::SaveStore database(dataKey, services.saves);
  if (database.Load()) {
    // Each record falls back on its own, so one unreadable tracker does not cost the other three.
    // A fresh one stays in memory until the next save().
    hintData = StoredOrFresh<HintEndTracker>(database, hintKey);
    challengeData = StoredOrFresh<DailyChallengeTracker>(database, dailyChallengeKey);
    dailyNotificationData = StoredOrFresh<DailyChallengeTracker>(database, dailyNotificationKey);
    weeklyNotificationData = StoredOrFresh<DailyChallengeTracker>(database, weeklyNotificationKey);
    return;
  }
  hintData = {};
  challengeData = dailyNotificationData = weeklyNotificationData = {};
  save();
}

void GameHelper::save() {
  Platform::SaveStore database(dataKey, services.saves);
  database.AddSerialized(hintKey, hintData);
  database.AddSerialized(dailyChallengeKey, challengeData);
  database.AddSerialized(dailyNotificationKey, dailyNotificationData);
  database.AddSerialized(weeklyNotificationKey, weeklyNotificationData);
  // After a failed write the file still holds the old trackers: reading them back would undo the change.
  if (database.Save()) updateData();
}

void GameHelper::updateData() {
  Platform::SaveStore database(dataKey, services.saves);
  if (!database.Load()) {
    Platform::Log("Error While Retriving Data");  // the game's own log text, spelling included
    return;
  }
  // A record that cannot be read back keeps the value already in memory.
  if (auto stored = database.GetDeserialized<HintEndTracker>(hintKey)) hintData = *stored;
  if (auto stored = database.GetDeserialized<DailyChallengeTracker>(dailyChallengeKey)) challengeData = *stored;
  if (auto stored = database.GetDeserialized<DailyChallengeTracker>(dailyNotificationKey))
    dailyNotificationData = *stored;
  if (auto stored = database.GetDeserialized<DailyChallengeTracker>(weeklyNotificationKey))
    weeklyNotificationData = *stored;
}

// A start from a notification is an opening from it as much as a return to the foreground is; the
// service hands each opening over once, so a start followed by a resume does not count it twice.
void GameHelper::Start() { OnReturnToForeground(); }

void GameHelper::OnApplicationPause(bool paused) {
  if (paused)
    ScheduleNotifications();
  else
    OnReturnToForeground();
}

// The reward that fell due is given first: the free hint of a reminder is for a player with no
// hints, and once it was given the reward would be withdrawn as no longer needed.
void GameHelper::OnReturnToForeground() {
  checkHintNotification();
  HandleNotificationClick();
}

void GameHelper::OnCurrencyEnd() {
  // One reward is pending at a time: running out again before it is settled must not move the due
  // date or overwrite the notification id needed to cancel it.
  if (hintData.isRewardSheduled) return;
  Kora::MobileNotification::CreateAndroidNotificationChannel(services.channelNotifications, channelId, "Default Channel",
                                                             Platform::NotificationImportance::Default,
                                                             "Generic notifications");
  const Platform::DateTime today = Platform::StartOfDay(services.clock.Now());
  // Counted from the start of the day, not from the moment the hints ran out: at 21:00 on a Monday
  // this gives Wednesday 06:00, 33 hours later.
  const Platform::DateTime fireTime = today + std::chrono::days(2) + 6h;
  hintData.dueDate = fireTime;
  const int id = services.channelNotifications.Send(
      Kora::MobileNotification::CreateAndroidNotification("Daily Reward", "You Are Rewarded with 2 Hints", fireTime),
      channelId);
  hintData.scheduledDate = today;
  hintData.isHintEnd = true;
  hintData.isRewardSheduled = true;
  hintData.notificationId = id;
  save();
}

void GameHelper::checkHintNotification() {
  if (!hintData.isHintEnd || !hintData.isRewardSheduled) return;
  if (Hints() == 0) {
    // The calendar day decides, not the hour: with a due date of Wednesday 06:00, a return on
    // Tuesday at 23:00 gives nothing, while one on Wednesday at 01:00 already gives the hints.
    const Platform::DateTime todayAtSix = Platform::StartOfDay(services.clock.Now()) + 6h;
    if (todayAtSix < hintData.dueDate) return;
    services.channelNotifications.CancelDisplayed(hintData.notificationId);
    services.currency.Give("hint", 2);
    Platform::Log("Rewarded with 2 hints");
    resetHintData();
    return;
  }
  // The player has hints again, so the reward is withdrawn. The id must be used before
  // resetHintData sets it to 0.
  services.channelNotifications.CancelScheduled(hintData.notificationId);
  resetHintData();
}

void GameHelper::resetHintData() {
  const Platform::DateTime today = Platform::StartOfDay(services.clock.Now());
  hintData.scheduledDate = today;
  hintData.dueDate = today;
  hintData.isHintEnd = false;
  hintData.isRewardSheduled = false;
  hintData.notificationId = 0;
  save();
}

// The data string is what HandleNotificationClick later reads: "hint" can earn a free hint, while
// other values are only counted as a click.
void GameHelper::SendReminder(std::chrono::hours delay, const char* title, const char* text, const char* data) {
  Platform::SimpleNotification notification;
  notification.title = title;
  notification.text = text;
  notification.colour = {0.0f, 0.6f, 1.0f, 1.0f};
  notification.smallIcon = "Crown";
  notification.callbackData = data;
  notification.silent = false;
  services.simpleNotifications.SendAfter(delay, notification);
}

void GameHelper::ScheduleNotifications() {
  // Cleared first so that repeated pauses do not pile up reminders; the 24, 72 and 168 hours of
  // the comeback reminders therefore run from the latest pause.
  services.simpleNotifications.CancelAllPending();
  if (Hints() >= 1)
    SendReminder(24h, "Zelvar", "New Mate Is Waiting For You, come Back And Play Again", "notify");
  else
    SendReminder(24h, "Are you stuck on a level?", "Here's a free hint for you!", "hint");
  SendReminder(72h, "Zelvar", "Come back and solve some puzzles", "notify");
  SendReminder(168h, "Zelvar", "It's been a week since you played chess. Come Back And Play more Levels", "notify");
  if (!challengeData.isSheduled) {
    SendReminder(24h, "Dozid Avori Dazurivud", "New Challenge Is Unlocked", "notify");
    challengeData.isSheduled = true;
    save();
  }
}

void GameHelper::HandleNotificationClick() {
  const std::optional<Platform::NotificationCallback> callback = services.simpleNotifications.TakeNotificationCallback();
  if (!callback) return;
  Platform::Log("The app was resumed by clicking a notification, callback.Data = " + callback->data);
  if (callback->data == "hint") {
    GiveHints();
    // Counted even when GiveHints gave nothing, for example because checkHintNotification granted
    // the due reward just before.
    services.analytics.HintNotificationClicked();
  } else {
    services.analytics.NotificationClicked();
  }
}

void GameHelper::GiveHints() {
  if (Hints() == 0) services.currency.Give("hint", 1);
}

void GameHelper::OnApplicationQuit() {
  // With no hints left the reward stays pending past the quit, and the next start settles it
  // through checkHintNotification.
  if (!hintData.isRewardSheduled || Hints() < 1) return;
  services.channelNotifications.CancelScheduled(hintData.notificationId);
  resetHintData();
}

// Clears the flag that ScheduleNotifications tests, so the next pause schedules a challenge
// reminder again.
void GameHelper::resetChallengeData() {
  challengeData.isSheduled = false;
  challengeData.dueDate = Platform::StartOfDay(services.clock.Now());
  save();
}
