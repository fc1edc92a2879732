/*
 * Loads AI settings from JSON files and checks the values, the book text and the log lines that
 * result, then checks what copying a settings object carries over. The fixture gives each loading
 * test a fresh data folder and collects the log in a vector, so a test writes a file, loads it and
 * counts the messages. Fallback cases start from scrambled settings, which makes a load that
 * leaves a field untouched visible.
 */
#include "engine/ai_settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/fresh_data_folder.h"

namespace Chess {
namespace {

// Leaves the book out, because its callers expect different things there: text after loading the
// shipped asset, an empty string after a fallback.
void ExpectShippedValues(const AISettings& settings) {
  EXPECT_EQ(settings.depth, 0);
  EXPECT_TRUE(settings.useIterativeDeepening);
  EXPECT_TRUE(settings.useTranspositionTable);
  EXPECT_TRUE(settings.useThreading);
  EXPECT_FALSE(settings.useFixedDepthSearch);
  EXPECT_EQ(settings.searchTimeMillis, 1000);
  EXPECT_FALSE(settings.endlessSearchMode);
  EXPECT_FALSE(settings.clearTTEachMove);
  EXPECT_TRUE(settings.useBook);
  EXPECT_EQ(settings.maxBookPly, 10);
  EXPECT_EQ(settings.promotionsToSearch, MoveGenerator::PromotionMode::All);
}

// Values no file or default has, so a fallback that changes nothing shows.
void Scramble(AISettings& settings) {
  settings.depth = 77;
  settings.useIterativeDeepening = false;
  settings.searchTimeMillis = 3;
  settings.book = "stale";
  settings.promotionsToSearch = MoveGenerator::PromotionMode::QueenAndKnight;
}

class AISettingsFileTest : public testing::Test {
 protected:
  AISettingsFileTest() {
    folder = TestSupport::UseFreshDataFolder();
    previousSink = Platform::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  // The sink's lambda holds this fixture's pointer, so the previous sink must be back before the
  // vector it writes to is destroyed.
  ~AISettingsFileTest() override { Platform::SetLogSink(previousSink); }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = folder / name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when its path is returned. Binary mode keeps "\n" unchanged for the exact book
    // comparison, and an existing file of the same name is overwritten.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  std::filesystem::path folder;
  Platform::LogSink previousSink;
  std::vector<std::string> logged;
};

// The closing brace is left off so that a test can append a "book" field before it. All values
// except useTranspositionTable differ from the shipped ones, so an unintended fallback would show.
const char* const validJson = R"({
  "depth": 4, "useIterativeDeepening": false, "useTranspositionTable": true, "useThreading": false,
  "useFixedDepthSearch": true, "searchTimeMillis": 250, "endlessSearchMode": true, "clearTTEachMove": true,
  "useBook": false, "maxBookPly": 6, "promotionsToSearch": "QueenOnly")";

TEST_F(AISettingsFileTest, ShippedAssetHoldsTheShippedValues) {
  AISettings settings;
  Scramble(settings);
  LoadAISettings(settings);
  ExpectShippedValues(settings);
  EXPECT_NE(settings.book.find(':'), std::string::npos) << "the shipped opening book is read beside the asset";
  // The streamed front() is evaluated only when the check fails, which means only when the vector
  // has an element.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(AISettingsFileTest, ReadsEveryFieldAndTheBookBesideIt) {
  // Has to exist before the load below, which replaces the file name in "book" with the file's
  // text.
  Write("opening_book.txt", "42: 796 (31), 908 (12)\n");
  AISettings settings;
  LoadAISettings(settings, Write("settings.json", std::string(validJson) + R"(, "book": "opening_book.txt"})"));
  EXPECT_EQ(settings.depth, 4);
  EXPECT_FALSE(settings.useIterativeDeepening);
  EXPECT_TRUE(settings.useTranspositionTable);
  EXPECT_FALSE(settings.useThreading);
  EXPECT_TRUE(settings.useFixedDepthSearch);
  EXPECT_EQ(settings.searchTimeMillis, 250);
  EXPECT_TRUE(settings.endlessSearchMode);
  EXPECT_TRUE(settings.clearTTEachMove);
  EXPECT_FALSE(settings.useBook);
  EXPECT_EQ(settings.maxBookPly, 6);
  EXPECT_EQ(settings.promotionsToSearch, MoveGenerator::PromotionMode::QueenOnly);
  EXPECT_EQ(settings.book, "42: 796 (31), 908 (12)\n");
  EXPECT_TRUE(logged.empty());
}

TEST_F(AISettingsFileTest, MissingOrMalformedFileFallsBackToShippedValuesWithOneLogLine) {
  const std::string valid(validJson);
  struct Case {
    const char* what;
    std::string text;
  };
  // Most texts are spliced from the valid JSON so that only one thing is wrong. The depth cases
  // replace everything before the first comma, and the bool case swaps the first "false", five
  // characters long, for a quoted string.
  const Case cases[] = {
      {"not JSON", "{ depth: 4"},
      {"not an object", "[1, 2, 3]"},
      {"a field missing", R"({"depth": 4})"},
      {"a bool as text", valid.substr(0, valid.find("false")) + R"("no")" + valid.substr(valid.find("false") + 5) + "}"},
      {"a negative number", std::string(R"({"depth": -1)") + valid.substr(valid.find(',')) + "}"},
      {"a fraction", std::string(R"({"depth": 1.5)") + valid.substr(valid.find(',')) + "}"},
      {"a depth the table cannot hold", std::string(R"({"depth": 256)") + valid.substr(valid.find(',')) + "}"},
      {"an unknown promotion mode", valid.substr(0, valid.find("QueenOnly")) + "Bishops\"}"},
      {"a book that is not there", valid + R"(, "book": "no_such_book.txt"})"},
  };
  for (const Case& c : cases) {
    // Without this, messages from earlier cases would add to the count of one expected below.
    logged.clear();
    AISettings settings;
    Scramble(settings);
    LoadAISettings(settings, Write("settings.json", c.text));
    SCOPED_TRACE(c.what);
    ExpectShippedValues(settings);
    EXPECT_EQ(settings.book, "") << "a fallback has no book to read";
    EXPECT_EQ(logged.size(), 1u);
  }

  logged.clear();
  AISettings settings;
  Scramble(settings);
  LoadAISettings(settings, folder / "missing.json");
  ExpectShippedValues(settings);
  EXPECT_EQ(settings.book, "");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("missing.json"), std::string::npos) << logged[0];
}

TEST(AISettingsTest, CopyTakesTheValuesButNotTheAbortListeners) {
  AISettings original;
  int aborts = 0;
  original.requestAbortSearch.Add([&aborts] { aborts++; });
  original.depth = 9;
  original.diagnostics = std::make_shared<SearchDiagnostics>();

  AISettings copy = original;
  EXPECT_EQ(copy.depth, 9);
  // Compares pointers: the copy shares the diagnostics object instead of getting its own.
  EXPECT_EQ(copy.diagnostics, original.diagnostics);
  copy.RequestAbortSearch();
  EXPECT_EQ(aborts, 0);
  original.RequestAbortSearch();
  EXPECT_EQ(aborts, 1);
}

}  // namespace
}  // namespace Chess
