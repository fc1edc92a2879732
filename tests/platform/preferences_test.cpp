/*
 * Checks FilePreferenceStore by writing values with one instance and reading them with a new one
 * on the same folder, first with a sound file and then with a damaged one.
 */
#include "platform/storage/file_preference_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scoped_data_folder.h"

namespace {

using Platform::FilePreferenceStore;

TEST(FilePreferenceStore, ValuesSurviveARestartAndDefaultsFillTheRest) {
  const ScopedDataFolder dataFolder;
  const auto& folder = dataFolder.Path();
  Platform::DiskStoreFiles files;
  {
    FilePreferenceStore preferences(folder, files);
    EXPECT_EQ(preferences.GetInt("Interstitial Show Count", 1), 1);
    preferences.SetInt("Rated", 1);
    preferences.SetInt("Interstitial Show Count", 3);
    // Set and then deleted, so the restart shows that a deletion is saved too.
    preferences.SetInt("Followed on insta", 1);
    preferences.DeleteKey("Followed on insta");
  }
  FilePreferenceStore restarted(folder, files);
  EXPECT_EQ(restarted.GetInt("Rated", 0), 1);
  EXPECT_EQ(restarted.GetInt("Interstitial Show Count", 1), 3);
  EXPECT_FALSE(restarted.HasKey("Followed on insta"));
  EXPECT_EQ(restarted.GetInt("Followed on insta", 0), 0);
}

TEST(FilePreferenceStore, ADamagedFileFallsBackToThePreviousValues) {
  const ScopedDataFolder dataFolder;
  const auto& folder = dataFolder.Path();
  Platform::DiskStoreFiles files;
  {
    FilePreferenceStore preferences(folder, files);
    // The order matters: the second change leaves a backup that holds Rated but not yet the count
    // of 2, so only Rated can be checked after the damage.
    preferences.SetInt("Rated", 1);
    preferences.SetInt("Interstitial Show Count", 2);
  }
  std::ofstream(folder / "preferences.prefs", std::ios::trunc) << "zelvar-store 1 9";
  EXPECT_EQ(FilePreferenceStore(folder, files).GetInt("Rated", 0), 1);  // the backup from before the last change
}

}  // namespace
