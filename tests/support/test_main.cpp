#include <gtest/gtest.h>

#include <filesystem>

#include "support/fresh_data_folder.h"

int main(int argc, char** argv) {
  // Before anything can ask for the data folder: no test may see a real player's files.
  const std::filesystem::path folder = TestSupport::UseFreshDataFolder();
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return result;
}
