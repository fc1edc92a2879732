/*
 * Checks the hint currency, the reminders and rewards planned around it, and the analytics lines,
 * with fakes for storage, clock, adverts and notifications. HintCurrency models one installation:
 * Launch rebuilds the currency and the reminders over the same storage, so a new start finds what
 * was saved earlier. A spend that fails for lack of hints plans a reward; a start or a return to
 * the foreground grants it once the clock has been moved far enough. The analytics tests need only
 * a controller and its recording services, and compare the recorded events exactly.
 */
#include "manager_fakes.h"

#include <gtest/gtest.h>

#include "platform/fakes/fixed_device_clock.h"
#include "platform/fakes/in_memory_storage.h"
#include "platform/fakes/recording_adverts.h"
#include "platform/fakes/recording_analytics.h"
#include "platform/fakes/recording_notifications.h"
#include "platform/storage/save_store.h"
#include "puzzle/currency/currency_manager.h"
#include "puzzle/game/fakes/game_scene_fakes.h"
#include "puzzle/reminders/game_helper.h"

namespace {

using namespace std::chrono;

using ManagerFakes::Counter;
using ManagerFakes::FollowView;

// A Monday morning.
Platform::DateTime Monday() { return local_days{year{2026} / 12 / 21} + hours(9); }

class HintCurrency : public testing::Test {
 protected:
  HintCurrency() { Launch(); }

  // The app starts: the currency, then the reminders, as the scene creates them.
  void Launch(int startingAmount = 3) {
    // The reminders are built on *currency, so they go first; released the other way round they
    // would refer to a destroyed object.
    reminders.reset();
    currency.reset();
    currency = std::make_unique<Kora::CurrencyManager>(
        Kora::CurrencyManager::Services{saves, preferences, adverts, urls, followView},
        std::vector<Kora::CurrencyManager::CurrencyInfo>{{"hint", startingAmount, &counter}},
        "https://example.org/zelvar");
    // notifications is passed twice because it fills two service slots, so one object records both
    // the plain notifications and those sent on a channel.
    reminders = std::make_unique<GameHelper>(
        GameHelper::Services{saves, clock, notifications, notifications, *currency, analyticsController});
    // Launch returns with a due reward or an opening from a notification already handled, so tests
    // can relaunch and read the amount at once.
    reminders->Start();
  }

  // Stops at 0 without making a spend that fails. The failing spend is what plans the reward, so
  // tests that need one add another trySpent.
  void SpendAll() {
    while (currency->getAmount("hint") > 0) currency->trySpent("hint", 1);
  }

  Platform::Fakes::InMemorySaveBackend saves;
  Platform::Fakes::InMemoryPreferenceStore preferences;
  Platform::Fakes::RecordingAdverts adverts;
  Chess::Game::Fakes::Urls urls;
  FollowView followView;
  Counter counter;
  Platform::Fakes::FixedDeviceClock clock{Monday()};
  Platform::Fakes::RecordingNotifications notifications;
  Platform::Fakes::RecordingAnalytics analyticsServices;
  AnalyticsController analyticsController{analyticsServices};
  // Declared after the fakes and in this order because destruction runs backwards: the reminders
  // first, then the currency, then the fakes they use.
  std::unique_ptr<Kora::CurrencyManager> currency;
  std::unique_ptr<GameHelper> reminders;
};

TEST_F(HintCurrency, AFirstRunGivesTheStartingAmountAndStoresIt) {
  EXPECT_EQ(currency->getAmount("hint"), 3);
  EXPECT_EQ(counter.text, "3");
  Platform::SaveStore store("Currency", saves);
  ASSERT_TRUE(store.Load());
  // The fallback -1 is not a possible starting amount here, so a missing key cannot pass for a
  // stored one.
  EXPECT_EQ(store.GetInt("hint", -1), 3);
  currency->trySpent("hint", 1);
  // A second start over the same storage: the spend saved 3 - 1 = 2, so the 10 is ignored.
  Launch(10);
  EXPECT_EQ(currency->getAmount("hint"), 2) << "the stored amount wins over the starting amount";
}

TEST_F(HintCurrency, ASpendWithoutHintsFailsAndPlansOneRewardForWednesdayAtSix) {
  SpendAll();
  EXPECT_FALSE(currency->trySpent("hint", 1));
  EXPECT_FALSE(currency->trySpent("hint", 1));
  EXPECT_EQ(currency->getAmount("hint"), 0);
  ASSERT_EQ(notifications.sentOnChannel.size(), 1u) << "one pending reward at a time";
  const auto& reward = notifications.sentOnChannel[0];
  EXPECT_EQ(reward.notification.title, "Daily Reward");
  EXPECT_EQ(reward.notification.text, "You Are Rewarded with 2 Hints");
  // Two calendar days on, at a fixed hour: from Monday 09:00 to Wednesday 06:00 is 45 hours, not
  // 48.
  EXPECT_EQ(reward.notification.fireTime, local_days{year{2026} / 12 / 23} + hours(6));
  EXPECT_EQ(reward.channelId, "channel_id");
  ASSERT_FALSE(notifications.channels.empty());
  EXPECT_EQ(notifications.channels[0].name, "Default Channel");
}

TEST_F(HintCurrency, TheRewardIsGrantedWhenThePlayerReturnsAfterItIsDue) {
  SpendAll();
  currency->trySpent("hint", 1);
  clock.Set(local_days{year{2026} / 12 / 22} + hours(20));
  reminders->OnApplicationPause(false);
  EXPECT_EQ(currency->getAmount("hint"), 0) << "not due before Wednesday";
  // Granting goes by the date, not by the hour of the notification: at 01:00 on Wednesday, five
  // hours before it would fire, the reward is already given.
  clock.Set(local_days{year{2026} / 12 / 23} + hours(1));
  Launch();
  EXPECT_EQ(currency->getAmount("hint"), 2);
  EXPECT_FALSE(reminders->hintData.isRewardSheduled);
  EXPECT_EQ(notifications.cancelledDisplayed, std::vector<int>{1});
}

TEST_F(HintCurrency, TheRewardIsGrantedOnAReturnToTheForegroundAfterItIsDue) {
  SpendAll();
  currency->trySpent("hint", 1);
  clock.Set(local_days{year{2026} / 12 / 23} + hours(7));
  reminders->OnApplicationPause(true);
  reminders->OnApplicationPause(false);
  EXPECT_EQ(currency->getAmount("hint"), 2);
  EXPECT_EQ(notifications.cancelledDisplayed, std::vector<int>{1});
}

// The reward notification fell due while the player had no hints; the free-hint reminder opens
// the app. The two promised hints come first; the free one is for a player who has none.
TEST_F(HintCurrency, OpeningFromTheFreeHintReminderAfterTheRewardFellDueGivesTheTwoHints) {
  for (const bool relaunch : {false, true}) {
    SCOPED_TRACE(relaunch ? "a start" : "a return to the foreground");
    SpendAll();
    // The second pass begins on the first one's Wednesday, so the clock goes back before the
    // failing spend; otherwise the new reward would be planned from Wednesday and not be due
    // below.
    clock.Set(Monday());
    currency->trySpent("hint", 1);
    ASSERT_TRUE(reminders->hintData.isRewardSheduled);
    // Read rather than assumed to be 1, since the second pass plans another reward.
    const int rewardId = reminders->hintData.notificationId;
    clock.Set(local_days{year{2026} / 12 / 23} + hours(7));
    notifications.openedFrom = Platform::NotificationCallback{"hint"};
    notifications.cancelledDisplayed.clear();
    notifications.cancelledScheduled.clear();
    if (relaunch)
      Launch();
    else
      reminders->OnApplicationPause(false);
    // 2 and not 3: once the reward is in, the player has hints and the free one no longer applies.
    EXPECT_EQ(currency->getAmount("hint"), 2);
    EXPECT_EQ(notifications.cancelledDisplayed, std::vector<int>{rewardId});
    EXPECT_TRUE(notifications.cancelledScheduled.empty()) << "the reward was given, not withdrawn";
    EXPECT_FALSE(reminders->hintData.isRewardSheduled);
  }
}

TEST_F(HintCurrency, QuittingWithHintsWithdrawsThePlannedReward) {
  SpendAll();
  currency->trySpent("hint", 1);
  currency->Give("hint", 1);
  reminders->OnApplicationQuit();
  // The reward is still to come, so it is cancelled as a scheduled notification; a granted one is
  // cancelled as a displayed notification instead.
  EXPECT_EQ(notifications.cancelledScheduled, std::vector<int>{1});
  EXPECT_FALSE(reminders->hintData.isRewardSheduled);
}

TEST_F(HintCurrency, ARewardedAdvertWatchedToTheEndGivesTwoAtOnce) {
  currency->WatchAd();
  EXPECT_EQ(adverts.rewardedShown, 1);
  // The two hints come with the end of the advert and are saved at once: 3 + 2 = 5, read back
  // through a fresh store.
  adverts.FinishRewarded();
  EXPECT_EQ(currency->getAmount("hint"), 5);
  Platform::SaveStore store("Currency", saves);
  ASSERT_TRUE(store.Load());
  EXPECT_EQ(store.GetInt("hint", -1), 5);
}

TEST_F(HintCurrency, TheFollowRewardIsGivenOncePerInstallation) {
  // Losing and regaining the focus plays the part of the visit to the page. The second round opens
  // the link again but gives nothing, so 3 + 2 stays 5; the stored preference marks the reward as
  // given.
  for (int i = 0; i < 2; i++) {
    currency->FollowInsta();
    currency->OnApplicationFocus(false);
    currency->OnApplicationFocus(true);
  }
  EXPECT_EQ(urls.opened.size(), 2u);
  EXPECT_EQ(currency->getAmount("hint"), 5);
  EXPECT_EQ(followView.shown, 1);
  EXPECT_EQ(preferences.GetInt("Followed on insta", 0), 1);
}

// Going to the background plans the 1-, 3- and 7-day reminders; the 1-day one depends on whether
// the player still has hints.
TEST_F(HintCurrency, TheBackgroundPlansRemindersByTheHintsLeft) {
  reminders->OnApplicationPause(true);
  ASSERT_GE(notifications.sent.size(), 3u);
  EXPECT_EQ(notifications.sent[0].notification.title, "Zelvar");
  EXPECT_EQ(notifications.sent[0].delay, hours(24));
  EXPECT_EQ(notifications.sent[1].delay, hours(72));
  EXPECT_EQ(notifications.sent[2].delay, hours(168));
  EXPECT_EQ(notifications.sent[3].notification.text, "New Challenge Is Unlocked");

  SpendAll();
  // Planning again replaces the earlier plan in the list: the first pause left at least four
  // entries, so adding to them would give more than three.
  reminders->OnApplicationPause(true);
  ASSERT_EQ(notifications.sent.size(), 3u) << "the challenge reminder is armed only once";
  const Platform::SimpleNotification& stuck = notifications.sent[0].notification;
  EXPECT_EQ(stuck.title, "Are you stuck on a level?");
  EXPECT_EQ(stuck.text, "Here's a free hint for you!");
  // This text comes back when the player opens the app from the reminder; "hint" is the value that
  // leads to the free hint in the tests below.
  EXPECT_EQ(stuck.callbackData, "hint");
  EXPECT_EQ(stuck.smallIcon, "Crown");
}

TEST_F(HintCurrency, OpeningTheFreeHintNotificationGivesOneHintOnlyWhenThereAreNone) {
  notifications.openedFrom = Platform::NotificationCallback{"hint"};
  reminders->OnApplicationPause(false);
  // The opening is counted in analytics even though no hint is given, which is why two openings
  // make 4 events below.
  EXPECT_EQ(currency->getAmount("hint"), 3);
  SpendAll();
  notifications.openedFrom = Platform::NotificationCallback{"hint"};
  reminders->OnApplicationPause(false);
  EXPECT_EQ(currency->getAmount("hint"), 1);
  notifications.openedFrom = Platform::NotificationCallback{"notify"};
  reminders->OnApplicationPause(false);
  const auto clicked = [&](const std::string& name) {
    return std::count_if(analyticsServices.events.begin(), analyticsServices.events.end(),
                         [&](const auto& event) { return event.name == name; });
  };
  EXPECT_EQ(clicked("hint_notification_clicked"), 4) << "both services, twice";
  EXPECT_EQ(clicked("notification_clicked"), 2);
}

TEST_F(HintCurrency, AStartFromTheFreeHintNotificationGivesTheHintOnce) {
  SpendAll();
  notifications.openedFrom = Platform::NotificationCallback{"hint"};
  Launch();
  // The stored 0 counts as an amount, so the start does not refill to 3: 0 + 1 = 1.
  EXPECT_EQ(currency->getAmount("hint"), 1);
  reminders->OnApplicationPause(false);  // a runtime that also reports the start as a resume
  const auto clicked = std::count_if(analyticsServices.events.begin(), analyticsServices.events.end(),
                                     [](const auto& event) { return event.name == "hint_notification_clicked"; });
  EXPECT_EQ(clicked, 2) << "once on each service";
}

TEST(Analytics, InitializationSetsTheUserAndLogsIn) {
  Platform::Fakes::RecordingAnalytics services;
  AnalyticsController controller(services);
  EXPECT_TRUE(controller.analyticsInitialized);
  EXPECT_EQ(services.userId, "uber_user_510");
  using Event = Platform::Fakes::RecordingAnalytics::Event;
  // Compared as a whole list, so a second login or a further event would fail the test too.
  const std::vector<Event> login = {{Platform::AnalyticsService::Main, "login", {}}};
  EXPECT_EQ(services.events, login);
}

// Every operation's lines on both services: numbers go to the main service as integers (but the
// level name of a level start, which is text), and to the second service as text.
struct AnalyticsCase {
  const char* operation;
  // A plain function pointer: the lambdas in the rows capture nothing, so they convert to it and
  // carry their arguments in their own bodies.
  void (*send)(AnalyticsController&);
  std::vector<Platform::Fakes::RecordingAnalytics::Event> events;
  std::vector<Platform::Fakes::RecordingAnalytics::Progression> progressions;
};

class AnalyticsLines : public testing::TestWithParam<AnalyticsCase> {};

TEST_P(AnalyticsLines, NameTheEventsAndParametersExactly) {
  Platform::Fakes::RecordingAnalytics services;
  AnalyticsController controller(services);
  // Drops the login event that construction sends, so only the operation's own lines remain.
  services.events.clear();
  GetParam().send(controller);
  EXPECT_EQ(services.events, GetParam().events);
  EXPECT_EQ(services.progressions, GetParam().progressions);
}

using Platform::AnalyticsService::GameAnalytics;
using Platform::AnalyticsService::Main;
using Platform::ProgressionStatus;
using Text = std::string;

// The arguments run level first, then group: AnalyticsLevelStarted(4, 1) gives level 4 and
// MateName 1. int64_t{5} and Text("5") spell out the type because the test tells a number from its
// text. Only the start and the completion of a level also record a progression.
INSTANTIATE_TEST_SUITE_P(
    EveryOperation, AnalyticsLines,
    testing::Values(
        AnalyticsCase{"LevelStarted",
                      [](AnalyticsController& c) { c.AnalyticsLevelStarted(4, 1); },
                      {{Main, "level_start", {{"level_name", Text("Level 4")}}},
                       {GameAnalytics, "levelStarted", {{"MateName", Text("1")}, {"level", Text("4")}}}},
                      {{ProgressionStatus::Started, "1", "level_4"}}},
        AnalyticsCase{"LevelUp",
                      [](AnalyticsController& c) { c.AnalyticsLevelUp(5, 1, 3); },
                      {{Main, "level_up", {{"level", int64_t{5}}, {"item_id", int64_t{1}}, {"post_score", int64_t{3}}}},
                       {GameAnalytics,
                        "Level_Completed",
                        {{"MateName", Text("1")}, {"level", Text("5")}, {"Score", Text("3")}}}},
                      {{ProgressionStatus::Completed, "1", "level_5"}}},
        AnalyticsCase{"LevelHint",
                      [](AnalyticsController& c) { c.AnalyticsLevelHint(7, 2); },
                      {{Main, "Hint_taken", {{"level", int64_t{7}}, {"item_id", int64_t{2}}}},
                       {GameAnalytics,
                        "Hint_taken",
                        {{"HintTaken", Text("Hint_Taken")}, {"MateName", Text("2")}, {"level", Text("7")}}}},
                      {}},
        AnalyticsCase{"DailyChallengeComplete",
                      [](AnalyticsController& c) { c.AnalyticsDailyChallengeComplete(9); },
                      {{Main, "level_end", {{"level", int64_t{9}}}},
                       {GameAnalytics, "Daily_Challenge_Level_Complete", {{"level", Text("9")}}}},
                      {}},
        AnalyticsCase{"GameRetry",
                      [](AnalyticsController& c) { c.AnalyticsGameRetry(3, -1); },
                      {{Main, "level_end", {{"level", int64_t{3}}, {"level_name", int64_t{-1}}}}},
                      {}},
        AnalyticsCase{"HintNotificationClicked",
                      [](AnalyticsController& c) { c.HintNotificationClicked(); },
                      {{Main, "hint_notification_clicked", {{"clicked", int64_t{1}}}},
                       {GameAnalytics, "hint_notification_clicked", {{"clicked", Text("clicked")}}}},
                      {}},
        AnalyticsCase{"NotificationClicked",
                      [](AnalyticsController& c) { c.NotificationClicked(); },
                      {{Main, "notification_clicked", {{"clicked", int64_t{1}}}},
                       {GameAnalytics, "notification_clicked", {{"clicked", Text("clicked")}}}},
                      {}}),
    [](const testing::TestParamInfo<AnalyticsCase>& info) { return std::string(info.param.operation); });

TEST(Analytics, AFailedDependencyCheckSendsNothing) {
  Platform::Fakes::RecordingAnalytics services;
  // Set before the controller is built, since construction already runs the check and would log
  // in.
  services.dependenciesAvailable = false;
  AnalyticsController controller(services);
  EXPECT_FALSE(controller.analyticsInitialized);
  EXPECT_TRUE(services.events.empty());
}

}  // namespace
