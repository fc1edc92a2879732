// Saves handed to the writer reach the files in order, off the caller's thread; reads see them at
// once; what fails is written again later and told once, on the thread that asks.
#include "platform/storage/save_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/memory_store_files.h"

namespace {

namespace fs = std::filesystem;
using Platform::SaveWriter;
using Platform::StoreDictionary;

using TestSupport::Holding;
using TestSupport::MemoryFiles;
using TestSupport::ValueIn;

// Each test hands work to the writer and then compares two views of a file: the writer's answer,
// which may come from content still waiting, and OnDisk, which bypasses the writer.
class SaveWriterTest : public testing::Test {
 protected:
  // The handler notes the calling thread as well as the count. Until it has run, toldOn is the
  // default id, which equals no running thread's id.
  SaveWriterTest() {
    writer.OnSavingFailed.Add([this] {
      ++failuresTold;
      toldOn = std::this_thread::get_id();
    });
  }
  // The file as it is on the disk, not as the writer answers for it.
  std::optional<std::int32_t> OnDisk(const fs::path& file) { return ValueIn(disk.Read(file)); }
  // A frame: what failed on the worker is told here.
  void Frame() { writer.ReportFailures(); }

  // Declared before the writer that is built on it, so it is destroyed after the writer, whose
  // closing may still write to it.
  MemoryFiles disk;
  SaveWriter writer{disk};
  int failuresTold = 0;
  std::thread::id toldOn;
};

TEST_F(SaveWriterTest, AReadSeesTheNewestContentHandedOverBeforeItIsWritten) {
  ASSERT_TRUE(writer.Write("on disk", Holding(7)));
  writer.Flush();
  // The flush above emptied the writer, so "on disk" can only be answered from the files, while
  // both saves of "progress" stay waiting behind the hold.
  disk.Hold();
  EXPECT_TRUE(writer.Write("progress", Holding(1)));
  EXPECT_TRUE(writer.Write("progress", Holding(2)));
  EXPECT_EQ(ValueIn(writer.Read("progress")), 2);
  EXPECT_EQ(OnDisk("progress"), std::nullopt) << "the worker is held at its first write";
  EXPECT_EQ(ValueIn(writer.Read("on disk")), 7);

  disk.Release();
  writer.Flush();
  EXPECT_EQ(OnDisk("progress"), 2);
  EXPECT_EQ(ValueIn(writer.Read("progress")), 2);
}

// The first write ends after the second was handed over; the second fails. The file still reads as
// the second, which is tried again later.
TEST_F(SaveWriterTest, ContentHandedOverDuringAWriteOutlivesThatWrite) {
  disk.Hold();
  writer.Write("progress", Holding(1));
  writer.Write("progress", Holding(2));
  // Set while the worker is still held, so content 1 goes through and content 2 fails. If the end
  // of the first write dropped whatever waited under that name, Read would answer 1 here.
  disk.FailWritesOf(2);
  disk.Release();
  writer.Flush();
  EXPECT_EQ(OnDisk("progress"), 1);
  EXPECT_EQ(ValueIn(writer.Read("progress")), 2);
}

TEST_F(SaveWriterTest, WritesAndRemovalsReachTheFilesInTheOrderHandedOver) {
  writer.Write("a", Holding(1));
  writer.Write("b", Holding(1));
  writer.Write("a", Holding(2));
  EXPECT_TRUE(writer.Remove("b")) << "its write came first";
  EXPECT_EQ(writer.Read("b"), std::nullopt);
  // False because there was no such file, yet the removal is still passed on: the log below holds
  // "remove never written".
  EXPECT_FALSE(writer.Remove("never written"));
  writer.Write("c", Holding(1));
  writer.Flush();
  // Both writes of "a" are listed, so a later save is queued behind an earlier one instead of
  // being merged into it.
  EXPECT_EQ(disk.Log(), (std::vector<std::string>{"write a 1", "write b 1", "write a 2", "remove b",
                                                  "remove never written", "write c 1"}));
}

TEST(SaveWriterClosing, WritesEverythingHandedOver) {
  MemoryFiles files;
  files.Hold();
  {
    // Declared before the writer, so it is joined after the writer is destroyed. In the other
    // order the join would come first, and closing would no longer meet files that are held.
    const std::jthread release = TestSupport::ReleasedSoon(files);
    SaveWriter closing(files);
    // No Flush follows: the writer's destructor at the end of this block has to get all three
    // files written.
    for (std::int32_t value = 1; value <= 3; ++value) closing.Write("file " + std::to_string(value), Holding(value));
  }
  for (std::int32_t value = 1; value <= 3; ++value)
    EXPECT_EQ(ValueIn(files.Read("file " + std::to_string(value))), value);
}

TEST_F(SaveWriterTest, AFailureIsToldOnTheFramesThreadAndOnlyThere) {
  disk.FailWrites(true);
  writer.Write("Chess Save", Holding(1));
  writer.Flush();
  // The flush has already seen the write fail, so a count of 0 shows that the notice waits for
  // ReportFailures.
  EXPECT_EQ(failuresTold, 0) << "told from the worker";
  Frame();
  EXPECT_EQ(failuresTold, 1);
  EXPECT_EQ(toldOn, std::this_thread::get_id());
  EXPECT_EQ(ValueIn(writer.Read("Chess Save")), 1) << "what failed still reads as saved";
}

TEST_F(SaveWriterTest, WhatFailedIsWrittenAtTheNextSaveOfAnyFile) {
  disk.FailWrites(true);
  writer.Write("Daily Challenge Key", Holding(1));
  writer.Write("Chess Save", Holding(1));
  writer.Flush();
  disk.FailWrites(false);
  // Saving a third file is what sets off the retry of the two that failed.
  writer.Write("SAVE_FILE_KEY", Holding(1));
  writer.Flush();
  EXPECT_EQ(OnDisk("Daily Challenge Key"), 1) << "its owner has not saved again";
  EXPECT_EQ(OnDisk("Chess Save"), 1);
  // One more save must add exactly one log entry; a retry still queued would add more.
  const std::size_t writes = disk.Log().size();
  writer.Write("SAVE_FILE_KEY", Holding(2));
  writer.Flush();
  EXPECT_EQ(disk.Log().size(), writes + 1) << "nothing is left to retry";
}

TEST_F(SaveWriterTest, AFlushTriesWhatFailedOnceMore) {
  disk.FailWrites(true);
  writer.Write("Currency", Holding(3));
  writer.Flush();
  disk.FailWrites(false);
  // Nothing new was handed over, so the flush itself has to start the retry.
  writer.Flush();  // the game quits, or goes to the background
  EXPECT_EQ(OnDisk("Currency"), 3);
}

TEST_F(SaveWriterTest, ANewerSaveReplacesTheUnwrittenOne) {
  disk.FailWrites(true);
  writer.Write("Chess Save", Holding(1));
  writer.Write("Chess Save", Holding(2));
  writer.Flush();
  disk.FailWrites(false);
  // The retry runs ahead of the save that sets it off: content 2 of "Chess Save" goes first and
  // "Sound" is logged last.
  writer.Write("Sound", Holding(1));
  writer.Flush();
  EXPECT_EQ(OnDisk("Chess Save"), 2);
  EXPECT_EQ(disk.Log().back(), "write Sound 1") << "the older content is not written after the newer";
}

TEST_F(SaveWriterTest, TheFailureIsToldOnceUntilEverythingIsWrittenAgain) {
  disk.FailWrites(true);
  // Three failing rounds over two files, each followed by a frame, still count as one notice.
  for (const char* name : {"Chess Save", "SAVE_FILE_KEY", "Chess Save"}) {
    writer.Write(name, Holding(1));
    writer.Flush();
    Frame();
  }
  EXPECT_EQ(failuresTold, 1);
  disk.FailWrites(false);
  // This save takes the waiting files with it. With nothing left unwritten the spell is over, so
  // the next failure raises the count from 1 to 2.
  writer.Write("Sound", Holding(1));
  writer.Flush();
  Frame();
  disk.FailWrites(true);
  writer.Write("Chess Save", Holding(3));
  writer.Flush();
  Frame();
  EXPECT_EQ(failuresTold, 2) << "a new spell of failures is told again";
}

TEST_F(SaveWriterTest, ARemovedFileIsNotWrittenBackLater) {
  disk.FailWrites(true);
  writer.Write("Currency", Holding(4));
  writer.Flush();
  disk.FailWrites(false);
  // Has to drop the content kept for retry too, or the save of "Sound" would write 4 back.
  writer.Remove("Currency");
  writer.Write("Sound", Holding(1));
  writer.Flush();
  EXPECT_EQ(OnDisk("Currency"), std::nullopt);
  EXPECT_EQ(writer.Read("Currency"), std::nullopt);
}

}  // namespace
