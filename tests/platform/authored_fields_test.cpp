/*
 * Checks how LoadAuthored fills a struct from a JSON file through a reader function that names
 * each key, its target and its range. Load writes the text to disk and reads it back with
 * ReadLook, which goes down into a section, a list and a map of entries. LogCapture then shows
 * whether the load was silent or complained. What the file leaves out or gets wrong must leave the
 * struct's own initial value standing.
 */
#include "platform/authored/authored_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/scoped_data_folder.h"

namespace {

using Platform::Authored::Fields;
using Platform::Authored::LoadAuthored;

struct Panel {
  std::string name = "none";
  float width = 10.0f;
};

// The initial values here are the defaults the tests compare with, so a change to one may need a
// change in the expectations below.
struct Look {
  int columns = 4;
  float width = 100.0f;
  bool shadow = true;
  std::string title = "Zelvar";
  std::vector<int> scores;
  struct Layout {
    float gap = 8.0f;
  } layout;
  // The default entry's width of 1 differs from Panel's own 10, so a test can tell which of the
  // two a loaded entry started from.
  std::vector<Panel> panels{{"default", 1.0f}};
  std::map<std::string, Panel, std::less<>> named;
};

// The keys named here are the ones the file may hold; any other, such as "colums", is reported.
// The ranges appear word for word in the expected log lines.
void ReadLook(Fields& json, Look& look) {
  json.Number("columns", look.columns, 1, 12);
  json.Number("width", look.width, 0.0f, 4096.0f);
  json.Flag("shadow", look.shadow);
  json.Text("title", look.title);
  json.Numbers("scores", look.scores, 0, 100);
  json.Section("layout", [&](Fields& layout) { layout.Number("gap", look.layout.gap, 0.0f, 64.0f); });
  const auto readPanel = [](Fields& fields, Panel& panel) {
    fields.Text("name", panel.name);
    fields.Number("width", panel.width, 0.0f, 100.0f);
  };
  json.List("panels", look.panels, readPanel);
  json.Entries("named", look.named, Panel{}, readPanel);
}

class AuthoredFile : public testing::Test {
 protected:
  Look Load(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before it is loaded.
    std::ofstream(file) << text;
    return LoadAuthored<Look>(file, "test look", ReadLook);
  }
  ScopedDataFolder folder;
  // Must stay below folder, because members are initialised in the order of their declaration.
  std::filesystem::path file = folder.Path() / "look.json";
};

TEST_F(AuthoredFile, ValuesInRangeAreTakenAndKeysLeftOutKeepTheirDefaults) {
  LogCapture log;
  const Look look = Load(R"({"columns": 6, "title": "Mate", "scores": [3, 40], "layout": {"gap": 12},
      "panels": [{"name": "a"}, {"name": "b", "width": 50}], "named": {"x": {"width": 2}}})");
  EXPECT_EQ(look.columns, 6);
  EXPECT_FLOAT_EQ(look.width, 100.0f);
  EXPECT_TRUE(look.shadow);
  EXPECT_EQ(look.title, "Mate");
  EXPECT_EQ(look.scores, (std::vector<int>{3, 40}));
  EXPECT_FLOAT_EQ(look.layout.gap, 12.0f);
  ASSERT_EQ(look.panels.size(), 2u) << "a list in the file replaces the default list";
  EXPECT_EQ(look.panels[0].name, "a");
  EXPECT_FLOAT_EQ(look.panels[0].width, 10.0f) << "a list entry starts from its type's defaults";
  EXPECT_FLOAT_EQ(look.panels[1].width, 50.0f);
  ASSERT_TRUE(look.named.contains("x"));
  EXPECT_EQ(look.named.at("x").name, "none");
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// A bad value costs that value only, never the file (a huge or negative length once left an empty
// home screen), and is named, with where it stands and what it may be, in one log line.
TEST_F(AuthoredFile, EachBadValueKeepsItsDefaultAndIsNamedInOneLogLine) {
  struct Case {
    const char* text;
    const char* logged;
  };
  // Each text has one fault, and the second column needs to be only a part of the logged line.
  // 99999999999 does not fit a 32-bit int, so it has to be refused before it is narrowed. Nested
  // values are named by their path, such as panels[0].width.
  const Case cases[] = {
      {R"({"width": 1e12})", "look.json: width must be a number from 0 to 4096, not 1000000000000.0"},
      {R"({"width": -40})", "width must be a number from 0 to 4096, not -40"},
      {R"({"columns": 0})", "columns must be a whole number from 1 to 12, not 0"},
      {R"({"columns": 2.5})", "columns must be a whole number from 1 to 12"},
      {R"({"columns": 99999999999})", "columns must be a whole number"},
      {R"({"shadow": "yes"})", "shadow must be true or false"},
      {R"({"title": 5})", "title must be a text, not 5"},
      {R"({"scores": [1, -2]})", "scores must be a list of whole numbers from 0 to 100"},
      {R"({"layout": {"gap": 1000}})", "layout.gap must be a number from 0 to 64"},
      {R"({"layout": 3})", "layout must be an object"},
      {R"({"panels": [{"width": 500}]})", "panels[0].width must be a number from 0 to 100"},
      {R"({"named": {"x": {"width": -1}}})", "named.x.width must be a number from 0 to 100"},
      {R"({"layout": {"gapp": 4}})", "layout.gapp is not a key this file may hold"},
      {R"({"colums": 4})", "look.json: colums is not a key this file may hold"},
  };
  const Look defaults;
  for (const Case& c : cases) {
    // A new capture for each case keeps the count of one line from including earlier cases.
    LogCapture log;
    const Look look = Load(c.text);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(look.columns, defaults.columns);
    EXPECT_FLOAT_EQ(look.width, defaults.width);
    EXPECT_EQ(look.title, defaults.title);
    EXPECT_FLOAT_EQ(look.layout.gap, defaults.layout.gap);
    // Stops the test when nothing was logged, since the messages below call front().
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.logged)) << log.Lines().front();
    EXPECT_TRUE(log.Contains("test look")) << log.Lines().front();
  }
}

TEST_F(AuthoredFile, AFileThatCannotBeReadGivesTheDefaultsAndOneLogLine) {
  // Spaces before {} are valid JSON, so only the size can refuse this text; if it were read, it
  // would give the defaults without a log line.
  const std::string huge(9 * 1024 * 1024, ' ');  // beyond any data file
  for (const std::string& text : {std::string("{\"width\": 7"), std::string("[1, 2]"), huge + "{}"}) {
    LogCapture log;
    const Look look = Load(text);
    EXPECT_FLOAT_EQ(look.width, 100.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("not used")) << log.Lines().front();
  }
  LogCapture log;
  // Calls LoadAuthored directly because Load would create the file first.
  LoadAuthored<Look>(folder.Path() / "missing.json", "test look", ReadLook);
  EXPECT_TRUE(log.Contains("missing.json not used (missing)"));
}

}  // namespace
