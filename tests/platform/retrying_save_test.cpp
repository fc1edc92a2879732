// Saves that fail are written again at the next save, and the player is told once per bad spell.
#include "platform/storage/retrying_save_backend.h"

#include <gtest/gtest.h>

#include "platform/fakes/in_memory_storage.h"
#include "platform/storage/save_store.h"

namespace {

using Platform::SaveStore;

// Puts the retrying backend in front of an in-memory disk whose writes can be made to fail. Save
// goes through the wrapper, while OnDisk looks straight at the disk behind it.
class RetryingSave : public testing::Test {
 protected:
  RetryingSave() {
    saves.OnSavingFailed.Add([this] { ++failuresReported; });
  }

  bool Save(std::string_view name, std::int32_t value) {
    SaveStore store(name, saves);
    store.Add("value", value);
    return store.Save();
  }
  std::optional<std::int32_t> OnDisk(std::string_view name) {
    const auto found = disk.files.find(name);
    if (found == disk.files.end()) return std::nullopt;
    return std::get<std::int32_t>(found->second.at("value"));
  }

  Platform::Fakes::InMemorySaveBackend disk;
  // Declared after disk, which it is built on.
  Platform::RetryingSaveBackend saves{disk};
  int failuresReported = 0;
};

TEST_F(RetryingSave, WhatFailedIsWrittenAtTheNextSaveOfAnyFile) {
  disk.failWrites = true;
  EXPECT_FALSE(Save("Daily Challenge Key", 1));
  EXPECT_FALSE(Save("Chess Save", 1));
  disk.failWrites = false;
  EXPECT_TRUE(Save("SAVE_FILE_KEY", 1));
  EXPECT_EQ(OnDisk("Daily Challenge Key"), 1) << "its owner has not saved again";
  EXPECT_EQ(OnDisk("Chess Save"), 1);
  // Counted after the retries, so a rise of exactly one means the next save wrote its own file and
  // nothing else.
  const int writes = disk.writes;
  EXPECT_TRUE(Save("SAVE_FILE_KEY", 2));
  EXPECT_EQ(disk.writes, writes + 1) << "nothing is left to retry";
}

TEST_F(RetryingSave, ANewerSaveReplacesTheUnwrittenOne) {
  disk.failWrites = true;
  Save("Chess Save", 1);
  Save("Chess Save", 2);
  disk.failWrites = false;
  // Saving a different file triggers the retry; the value 1 must not come back.
  Save("Sound", 1);
  EXPECT_EQ(OnDisk("Chess Save"), 2);
}

TEST_F(RetryingSave, TheFailureIsReportedOnceUntilEverythingIsWrittenAgain) {
  disk.failWrites = true;
  Save("Chess Save", 1);
  Save("SAVE_FILE_KEY", 1);
  Save("Chess Save", 2);
  // Three failed saves of two files make one report. The good save of Sound below also writes both
  // waiting files, which ends the spell.
  EXPECT_EQ(failuresReported, 1);
  disk.failWrites = false;
  Save("Sound", 1);
  disk.failWrites = true;
  Save("Chess Save", 3);
  EXPECT_EQ(failuresReported, 2) << "a new spell of failures is told again";
}

TEST_F(RetryingSave, ARemovedFileIsNotWrittenBackLater) {
  disk.failWrites = true;
  Save("Currency", 4);
  disk.failWrites = false;
  // Delete must also drop the unwritten content, or the save of Sound would bring Currency back
  // with 4.
  SaveStore("Currency", saves).Delete();
  Save("Sound", 1);
  EXPECT_EQ(OnDisk("Currency"), std::nullopt);
}

}  // namespace
