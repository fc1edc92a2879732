/*
 * Checks the analytics that write events and settings to analytics.jsonl, one JSON object to a
 * line. The tests log through the interface and then parse the file back, so they check what
 * reached the disk. Lines must survive a reopening of the file, keep the order of the calls, and
 * remain valid JSON whatever bytes the text holds.
 */
#include "platform/analytics/json_lines_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/scoped_data_folder.h"

namespace {

using namespace Platform;
using nlohmann::json;

// Parses line by line, and json::parse throws on malformed text, so a returned list also proves
// that each line was complete JSON by itself. A file that cannot be opened gives an empty list.
std::vector<json> LinesOf(const std::filesystem::path& file) {
  std::vector<json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

TEST(JsonLinesAnalytics, AppendsOneLinePerEventWithServiceNameAndParameters) {
  const ScopedDataFolder dataFolder;
  const auto& folder = dataFolder.Path();
  {
    // The inner scope destroys this logger before the second one opens the same folder, as two
    // runs of a program would.
    JsonLinesAnalytics analytics(folder);
    analytics.LogEvent(AnalyticsService::Main, AnalyticsNames::kEventLevelStart,
                       {{std::string(AnalyticsNames::kParameterLevelName), std::string("Level 3")}});
    analytics.LogEvent(AnalyticsService::GameAnalytics, "levelStarted",
                       {{"MateName", std::string("1")}, {"level", std::string("3")}});
  }
  JsonLinesAnalytics reopened(folder);  // appends after what an earlier run wrote
  reopened.LogProgression(ProgressionStatus::Completed, "1", "level_4");
  reopened.LogEvent(AnalyticsService::Main, "hint_notification_clicked", {{"clicked", std::int64_t{1}}});

  const std::vector<json> lines = LinesOf(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], json::parse(R"({"service":"main","name":"level_start","parameters":{"level_name":"Level 3"}})"));
  EXPECT_EQ(lines[1], json::parse(R"({"service":"game_analytics","name":"levelStarted",
                                      "parameters":{"MateName":"1","level":"3"}})"));
  EXPECT_EQ(lines[2], json::parse(R"({"service":"game_analytics","name":"progression",
                                      "parameters":{"status":"completed","environment":"1","stage":"level_4"}})"));
  EXPECT_EQ(lines[3]["parameters"]["clicked"], 1);  // a number, not text
}

TEST(JsonLinesAnalytics, DropsMainEventsWhileCollectionIsOffAndRecordsSettings) {
  const ScopedDataFolder dataFolder;
  const auto& folder = dataFolder.Path();
  JsonLinesAnalytics analytics(folder);
  bool ready = false;
  // The callback has to run before CheckDependencies returns, since ready is read on the next
  // line.
  analytics.CheckDependencies([&](bool available, const std::string&) { ready = available; });
  EXPECT_TRUE(ready);
  analytics.SetCollectionEnabled(false);
  analytics.LogEvent(AnalyticsService::Main, "login", {});
  // Turning collection off silences the Main service alone: this event is still written, and so is
  // the user id set below.
  analytics.LogEvent(AnalyticsService::GameAnalytics, "notification_clicked", {{"value", std::string("clicked")}});
  analytics.SetUserId("uber_user_510");
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent(AnalyticsService::Main, "login", {});

  std::vector<std::string> summary;
  // Setting lines become "setting=value" and event lines just their name, so one comparison covers
  // both the content and the order. The missing first "login" shows the drop.
  for (const json& line : LinesOf(folder / "analytics.jsonl"))
    summary.push_back(line.contains("setting") ? line["setting"].get<std::string>() + "=" + line["value"].get<std::string>()
                                               : line["name"].get<std::string>());
  EXPECT_EQ(summary, (std::vector<std::string>{"collection_enabled=false", "notification_clicked",
                                               "user_id=uber_user_510", "collection_enabled=true", "login"}));
}

TEST(JsonLinesAnalytics, TextThatIsNotUtf8StillMakesAValidLine) {
  const ScopedDataFolder dataFolder;
  const auto& folder = dataFolder.Path();
  // 0xff occurs nowhere in UTF-8, and 0xc3 opens a two-byte sequence that is cut off here. By
  // default nlohmann's dump throws on such text, so the logger has to deal with it for the line to
  // be written. The logger is a temporary, gone before the file is read.
  JsonLinesAnalytics(folder).LogEvent(AnalyticsService::GameAnalytics, "bad\xff", {{"p", std::string("\xc3")}});
  EXPECT_EQ(LinesOf(folder / "analytics.jsonl").size(), 1u);
}

}  // namespace
