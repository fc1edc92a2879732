// Two boards loaded at the same moment on a fresh installation: the tables are filled once, and
// both see them complete.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "chess/board.h"
#include "chess/random_numbers.h"
#include "support/log_capture.h"
#include "support/fresh_data_folder.h"

namespace {

// Needs a process in which no board has been loaded before; otherwise the tables would already be
// filled and "Create" would not be logged.
TEST(ZobristThreads, TwoFirstLoadsAtOnceInitialiseOnce) {
  const std::filesystem::path folder = TestSupport::UseFreshDataFolder();
  std::vector<std::string> logLines;
  uint64_t keys[2] = {};
  {
    LogCapture log;
    // Both threads build their board first and then wait here, so the loads start together. The
    // count must match the number of threads, or they would wait for ever.
    std::latch start(2);
    auto load = [&](int i) {
      Chess::Board board;
      start.arrive_and_wait();
      board.LoadStartPosition();
      // Each thread writes its own element, and the joins come before the reads, so no lock is
      // needed.
      keys[i] = board.ZobristKey;
    };
    std::thread first(load, 0);
    std::thread second(load, 1);
    first.join();
    second.join();
    logLines = log.Lines();
  }
  EXPECT_EQ(keys[0], 11273292734648563305u);
  EXPECT_EQ(keys[1], 11273292734648563305u);
  EXPECT_EQ(logLines, (std::vector<std::string>{"Create"}));
  EXPECT_EQ(Chess::RandomNumbers::ReadRandomNumbers(), Chess::RandomNumbers::GenerateFromSeed());
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
