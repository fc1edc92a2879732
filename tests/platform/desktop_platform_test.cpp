/*
 * Starts DesktopPlatform twice on one data folder and a fixed clock, to show that arguments,
 * storage and adverts reach the right services. The first start only schedules the notification
 * that the second is opened with.
 */
#include "platform/desktop_platform.h"

#include <gtest/gtest.h>

#include "platform/fakes/fixed_device_clock.h"
#include "platform/storage/save_store.h"
#include "support/scoped_data_folder.h"

namespace {

TEST(DesktopPlatform, WiresTheCommandLineAndTheDataFolderIntoItsServices) {
  const ScopedDataFolder dataFolder;
  const auto& folder = dataFolder.Path();
  const Platform::Fakes::FixedDeviceClock clock{std::chrono::local_days{std::chrono::December / 21 / 2026}};
  {
    const std::string_view plainStart[] = {"zelvar"};
    Platform::DesktopPlatform before(plainStart, folder, &clock);
    // With no delay the notification is due at once, so the second start may accept "hint" without
    // the clock moving.
    before.notifications.SendAfter(std::chrono::seconds{0},
                                   {"Are you stuck on a level?", "Here's a free hint for you!", {0, 0.6f, 1, 1}, "Crown",
                                    "hint", false});
  }
  const std::string_view arguments[] = {"zelvar", "--notification-data", "hint"};
  Platform::DesktopPlatform platform(arguments, folder, &clock);

  EXPECT_EQ(platform.notifications.TakeNotificationCallback()->data, "hint");

  Platform::SaveStore store("Currency", platform.saveFiles);
  store.Add("hint", 3);
  ASSERT_TRUE(store.Save());
  platform.preferences.SetInt("Rated", 1);
  platform.saveWriter.Flush();  // both went through the writer
  EXPECT_TRUE(std::filesystem::exists(folder / "Currency.dat"));
  EXPECT_TRUE(std::filesystem::exists(folder / "preferences.prefs"));

  int rewards = 0;
  // Added before the advert is shown, so its end cannot be missed; exactly one reward must have
  // come by the end of Update.
  platform.adverts.onRewardedWatchedToEnd.Add([&] { ++rewards; });
  platform.adverts.RequestRewarded();
  platform.adverts.ShowRewarded();
  platform.Update(10.0f);
  EXPECT_EQ(rewards, 1);
}

}  // namespace
