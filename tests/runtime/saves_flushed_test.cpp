// Going to the background or quitting waits for the saves handed over: a phone may end the app
// then without another word.
#include <gtest/gtest.h>

#include "saves_flushed_on_leaving.h"
#include "support/memory_store_files.h"

namespace Zelvar {
namespace {

using TestSupport::Holding;
using TestSupport::ValueIn;

TEST(SavesFlushedOnLeaving, GoingToTheBackgroundOrQuittingReturnsOnceTheSavesAreWritten) {
  for (const bool quitting : {false, true}) {
    TestSupport::MemoryFiles disk;
    disk.Hold();
    const std::jthread release = TestSupport::ReleasedSoon(disk);
    Platform::SaveWriter writer(disk);
    SavesFlushedOnLeaving leaving(writer);
    writer.Write("SAVE_FILE_KEY", Holding(1));
    if (quitting)
      leaving.OnApplicationQuit();
    else
      leaving.OnApplicationPause(true);
    EXPECT_EQ(ValueIn(disk.Read("SAVE_FILE_KEY")), 1) << (quitting ? "quitting" : "to the background");
  }
}

}  // namespace
}  // namespace Zelvar
