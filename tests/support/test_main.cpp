#include <gtest/gtest.h>

#include "support/fresh_data_folder.h"

int main(int argc, char** argv) {
  // Before anything can ask for the data folder: no test may see a real player's files.
  TestSupport::UseFreshDataFolder();
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  TestSupport::RemoveDataFolders();
  return result;
}
