/*
 * Checks how a puzzle's authors, year and source become one caption line, and how a loaded table
 * finds that line by a record's identifier. The caption cases are plain strings, while the table
 * tests go through a file path, one shipped and one missing.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "ui/game_screen/level_provenance.h"

namespace Kora {
namespace {

TEST(ProvenanceCaption, NamesTheComposerOrPlayersTheYearAndTheSource) {
  struct Case {
    const char* authors;
    const char* year;
    const char* origin;
    const char* caption;
  };
  // A composer is cut to the surname before the comma, but two players joined by " - " stay whole.
  // The outer brackets' content replaces the phrase before them, so "(problem (Zagreb))" gives
  // "problem (Zagreb)".
  const Case cases[] = {
      {"Loyd, Samuel", "1859", "Cincinnati Daily Gazette", "Loyd, 1859 \u2014 Cincinnati Daily Gazette"},
      {"Lembit Oll - Vladimir Tukmakov", "1992", "another defence before the mate of a mate in 3 (Moscow)",
       "Lembit Oll - Vladimir Tukmakov, 1992 \u2014 Moscow"},
      {"Брон, Владимир Акимович", "1966", "another defence before the mate of a mate in 3 (problem (Zagreb))",
       "Брон, 1966 \u2014 problem (Zagreb)"},
      {"Baird, Edith Elina Helen", "1907", "", "Baird, 1907"},
      {"https://lichess.org/@/arex", "2017", "Lichess Practice: Zugzwang #4", "arex, 2017 \u2014 Lichess Practice: Zugzwang #4"},
      {"https://lichess.org/@/arex/", "", "", "arex"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ProvenanceCaption(c.authors, c.year, c.origin), c.caption) << c.authors;
}

TEST(LevelProvenanceFile, ReadsTheShippedTableByTheRecordsIdentifier) {
  const LevelProvenance table = LevelProvenance::Load(LevelProvenance::AssetPath());
  // The board is empty, so the number before the first comma has to find the caption.
  EXPECT_EQ(table.CaptionOfRecord("965927858,8/8/8/8/8/8/8/8 w - - 0 1,0,0,0"), "Loyd, 1867 \u2014 La Stratégie");
  EXPECT_EQ(table.CaptionOf("0"), "");
}

// The table is read on a thread of its own: the start does not wait for half a megabyte of captions.
// A missing file is logged once, from that thread, and gives no captions.
TEST(LevelProvenanceFile, IsReadOffTheCallingThread) {
  std::vector<std::thread::id> loggedFrom;
  const Platform::LogSink previous =
      Platform::SetLogSink([&](std::string_view) { loggedFrom.push_back(std::this_thread::get_id()); });
  const LevelProvenance table = LevelProvenance::Load("no/such/provenance.tsv");
  // Both lookups come before the sink is restored, and the second must not log again.
  EXPECT_EQ(table.CaptionOf("965927858"), "");
  EXPECT_EQ(table.CaptionOf("0"), "");
  Platform::SetLogSink(previous);
  // Asserted, since the next line indexes the first entry.
  ASSERT_EQ(loggedFrom.size(), 1u);
  EXPECT_NE(loggedFrom[0], std::this_thread::get_id());
}

}  // namespace
}  // namespace Kora
