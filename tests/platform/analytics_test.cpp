/*
 * Runs JsonLinesAnalytics against a real data folder and judges it mainly by what ends up in
 * analytics.jsonl, read back through LinesOf. The tests cover the shape of a record, appending
 * across instances, a log name already taken by a link or a pipe, switching collection off, and
 * text that is not UTF-8. Most of the reading happens while a logger is still alive, so an event
 * must reach the file without waiting for the destructor.
 */
#include "platform/analytics/json_lines_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "support/scoped_data_folder.h"

namespace {

using namespace Platform;
using nlohmann::json;

// json::parse throws on a broken or blank line, which fails the calling test, so the size of the
// result counts valid records only. A file that cannot be opened gives an empty vector.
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
    // The inner scope destroys this logger before the next one opens the same file, as a restart
    // would.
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

// Something planted at the log's name, pointing at a file outside the data folder (a decoy of a
// system file) or waiting to block the game: the log must neither reach the decoy nor wait.
struct PlantedName {
  const char* what;
  void (*plant)(const std::filesystem::path& decoy, const std::filesystem::path& log);
};

void PrintTo(const PlantedName& planted, std::ostream* out) { *out << planted.what; }

class PlantedAtTheLog : public testing::TestWithParam<PlantedName> {};

TEST_P(PlantedAtTheLog, IsReplacedAndTheDecoyLeftAsItWas) {
  const ScopedDataFolder dataFolder;
  const auto& folder = dataFolder.Path();
  const std::filesystem::path decoy = folder / "outside" / "passwd";
  // The decoy must exist before plant runs: a hard link can only be made to an existing file.
  std::filesystem::create_directory(decoy.parent_path());
  std::ofstream(decoy) << "root:x:0:0\n";
  GetParam().plant(decoy, folder / "analytics.jsonl");

  JsonLinesAnalytics analytics(folder);
  analytics.LogEvent(AnalyticsService::GameAnalytics, "levelStarted", {{"level", std::string("3")}});
  analytics.LogEvent(AnalyticsService::GameAnalytics, "levelStarted", {{"level", std::string("4")}});

  std::ifstream in(decoy);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "root:x:0:0\n");
  // symlink_status does not follow links, so a symbolic link left in place fails here. A hard link
  // also counts as a regular file; for that case the unchanged decoy is the proof.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / "analytics.jsonl")));
  const std::vector<json> lines = LinesOf(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["parameters"]["level"], "4");
}

// Opening a pipe for writing normally waits for a reader, and there is none here, so a logger that
// did so would hang the test. The dangling link points at passwd2, which does not exist and which
// a write through the link would create.
INSTANTIATE_TEST_SUITE_P(
    Names, PlantedAtTheLog,
    testing::Values(
        PlantedName{"symbolic link", [](const auto& decoy, const auto& log) { std::filesystem::create_symlink(decoy, log); }},
        PlantedName{"hard link", [](const auto& decoy, const auto& log) { std::filesystem::create_hard_link(decoy, log); }},
        PlantedName{"dangling link",
                    [](const auto& decoy, const auto& log) { std::filesystem::create_symlink(decoy.string() + "2", log); }},
        PlantedName{"pipe", [](const auto&, const auto& log) { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); }}),
    [](const testing::TestParamInfo<PlantedName>& info) {
      // GoogleTest does not accept spaces in test names, so "hard link" becomes "hardlink".
      std::string name = info.param.what;
      std::erase(name, ' ');
      return name;
    });

TEST(JsonLinesAnalytics, DropsMainEventsWhileCollectionIsOffAndRecordsSettings) {
  const ScopedDataFolder dataFolder;
  const auto& folder = dataFolder.Path();
  JsonLinesAnalytics analytics(folder);
  bool ready = false;
  // The result is checked on the next line, so the callback has to run before CheckDependencies
  // returns.
  analytics.CheckDependencies([&](bool available, const std::string&) { ready = available; });
  EXPECT_TRUE(ready);
  analytics.SetCollectionEnabled(false);
  analytics.LogEvent(AnalyticsService::Main, "login", {});
  analytics.LogEvent(AnalyticsService::GameAnalytics, "notification_clicked", {{"value", std::string("clicked")}});
  analytics.SetUserId("uber_user_510");
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent(AnalyticsService::Main, "login", {});

  // Settings become "setting=value" and events just their name, so one comparison checks content
  // and order. Two logins were sent but one is expected: the first fell in the time when
  // collection was off, while the GameAnalytics event and the settings were still written.
  std::vector<std::string> summary;
  for (const json& line : LinesOf(folder / "analytics.jsonl"))
    summary.push_back(line.contains("setting") ? line["setting"].get<std::string>() + "=" + line["value"].get<std::string>()
                                               : line["name"].get<std::string>());
  EXPECT_EQ(summary, (std::vector<std::string>{"collection_enabled=false", "notification_clicked",
                                               "user_id=uber_user_510", "collection_enabled=true", "login"}));
}

TEST(JsonLinesAnalytics, TextThatIsNotUtf8StillMakesAValidLine) {
  const ScopedDataFolder dataFolder;
  const auto& folder = dataFolder.Path();
  // The byte ff never occurs in UTF-8, and c3 needs a second byte after it. The temporary logger
  // is gone by the end of this statement, before the file is read.
  JsonLinesAnalytics(folder).LogEvent(AnalyticsService::GameAnalytics, "bad\xff", {{"p", std::string("\xc3")}});
  EXPECT_EQ(LinesOf(folder / "analytics.jsonl").size(), 1u);
}

}  // namespace
