/*
 * Drives DesktopNotifications with a clock the tests move by hand and a presenter that records
 * what was shown. Notifications are scheduled, time is advanced, and ShowDueNotifications presents
 * what has fallen due. Start builds a new service over the same folder, clock and presenter, so
 * calling it again acts as a restart: what carries over in the service must come from disk, while
 * the presenter's record keeps growing through the whole test.
 */
#include "platform/notifications/desktop_notifications.h"

#include <gtest/gtest.h>

#include "platform/fakes/fixed_device_clock.h"
#include "platform/fakes/recording_notifications.h"
#include "support/scoped_data_folder.h"

namespace {

using namespace std::chrono;
using namespace Platform;
using Shown = std::vector<std::pair<std::string, std::string>>;

const DateTime kMonday = local_days{2026y / December / 21} + 20h;

SimpleNotification Reminder(std::string title, std::string data) {
  return SimpleNotification{std::move(title), "text", {0, 0.6f, 1, 1}, "Crown", std::move(data), false};
}

class DesktopNotificationsTest : public testing::Test {
 protected:
  DesktopNotifications Start(std::optional<std::string> openedWith = std::nullopt) {
    return DesktopNotifications(folder, files, clock, presenter, std::move(openedWith));
  }

  // folder is initialised from dataFolder, so this order must stay.
  ScopedDataFolder dataFolder;
  std::filesystem::path folder = dataFolder.Path();
  DiskStoreFiles files;
  Fakes::FixedDeviceClock clock{kMonday};
  Fakes::RecordingPresenter presenter;
};

TEST_F(DesktopNotificationsTest, ShowsEachNotificationOnceWhenItFallsDue) {
  DesktopNotifications notifications = Start();
  notifications.SendAfter(days{3}, Reminder("three days", "notify"));
  notifications.SendAfter(days{1}, Reminder("one day", "hint"));

  // One second before the limit nothing may show; at exactly one day the first is due. The
  // repeated call below must add nothing.
  clock.Advance(days{1} - seconds{1});
  notifications.ShowDueNotifications();
  EXPECT_TRUE(presenter.shown.empty());

  clock.Advance(seconds{1});
  notifications.ShowDueNotifications();
  notifications.ShowDueNotifications();
  EXPECT_EQ(presenter.shown, (Shown{{"one day", "text"}}));
  EXPECT_EQ(notifications.Pending().size(), 1u);
}

TEST_F(DesktopNotificationsTest, NotificationsDueWhileClosedAreShownAtTheNextStartInTimeOrder) {
  {
    DesktopNotifications notifications = Start();
    notifications.RegisterChannel({"channel_id", "Default Channel", NotificationImportance::Default, "Generic"});
    // Due on Wednesday at 06:00, while the next is due on Tuesday at 20:00 although it is sent
    // later. The expected order therefore follows due time, not the order of sending. The third, a
    // week away, stays pending.
    notifications.Send({"Daily Reward", "You Are Rewarded with 2 Hints", StartOfDay(kMonday) + days{2} + hours{6}},
                       "channel_id");
    notifications.SendAfter(days{1}, Reminder("Zelvar", "notify"));
    notifications.SendAfter(days{7}, Reminder("a week", "notify"));
  }
  clock.Set(local_days{2026y / December / 24} + 9h);  // Thursday: the game was closed all along
  DesktopNotifications restarted = Start();
  EXPECT_TRUE(presenter.shown.empty());
  restarted.ShowDueNotifications();
  EXPECT_EQ(presenter.shown, (Shown{{"Zelvar", "text"}, {"Daily Reward", "You Are Rewarded with 2 Hints"}}));
  ASSERT_EQ(restarted.Pending().size(), 1u);
  EXPECT_EQ(restarted.Pending()[0].title, "a week");

  // The previous service is still alive here, so showing must have updated the file at once and
  // not in the destructor.
  DesktopNotifications again = Start();  // shown ones are not shown again after another restart
  again.ShowDueNotifications();
  EXPECT_EQ(presenter.shown.size(), 2u);
}

TEST_F(DesktopNotificationsTest, CancellingTouchesOnlyWhatItNames) {
  DesktopNotifications notifications = Start();
  const int reward = notifications.Send({"Daily Reward", "2 hints", kMonday + days{2}}, "channel_id");
  const int other = notifications.Send({"Other", "x", kMonday + days{2}}, "channel_id");
  EXPECT_NE(reward, other);
  notifications.SendAfter(days{1}, Reminder("Zelvar", "notify"));

  notifications.CancelAllPending();  // the simple service's only
  notifications.CancelScheduled(reward);
  // Eight days pass every due time above, so whatever is missing from the result was cancelled and
  // not merely early.
  clock.Advance(days{8});
  Start().ShowDueNotifications();  // and the cancellations were kept on disk
  EXPECT_EQ(presenter.shown, (Shown{{"Other", "x"}}));
}

TEST_F(DesktopNotificationsTest, IdsKeepGrowingAcrossRestarts) {
  // Each temporary service ends with its statement, so the second can only know the first id from
  // disk.
  const int first = Start().Send({"a", "b", kMonday}, "channel_id");
  const int second = Start().Send({"a", "b", kMonday}, "channel_id");
  EXPECT_GT(second, first);
}

TEST_F(DesktopNotificationsTest, TheOpeningNotificationIsReportedOnce) {
  Start().SendAfter(days{1}, Reminder("Are you stuck on a level?", "hint"));
  clock.Advance(days{1});
  DesktopNotifications opened = Start("hint");
  // Taking the callback empties it for this service and also uses up the notification on disk,
  // which is why a later start with the same data gets nothing.
  const std::optional<NotificationCallback> callback = opened.TakeNotificationCallback();
  ASSERT_TRUE(callback);
  EXPECT_EQ(callback->data, "hint");
  EXPECT_FALSE(opened.TakeNotificationCallback());
  EXPECT_FALSE(Start().TakeNotificationCallback());
  EXPECT_FALSE(Start("hint").TakeNotificationCallback()) << "a notification is tapped once";
}

// Opening data stands for a tap on a notification: without one scheduled and due, or with other
// data, nothing opened the app (a free hint was granted at every start before).
TEST_F(DesktopNotificationsTest, OnlyAScheduledNotificationThatFellDueCanOpenTheApp) {
  EXPECT_FALSE(Start("hint").TakeNotificationCallback()) << "never scheduled";

  Start().SendAfter(days{1}, Reminder("Are you stuck on a level?", "hint"));
  EXPECT_FALSE(Start("hint").TakeNotificationCallback()) << "not yet due";
  clock.Advance(days{1});
  // A refused attempt must not use the notification up: the last check of this test still opens
  // with it.
  EXPECT_FALSE(Start("notify").TakeNotificationCallback()) << "other data";

  DesktopNotifications shownFirst = Start();
  // Showing takes a notification off the pending list, yet it must remain known on disk as one
  // that can still be tapped.
  shownFirst.ShowDueNotifications();  // shown at a start, then tapped at the next
  EXPECT_TRUE(Start("hint").TakeNotificationCallback());
}

}  // namespace
