/*
 * Holds the README's table of script steps and the step table in the code to the same content, and
 * checks the lookup by verb. The usages read from the README are compared with the code's in both
 * directions, so a step missing on either side is named.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "script_steps.h"

namespace Zelvar {
namespace {

// The first cells of the README's table of steps: the rows under its header, up to the first line
// that is not a row.
std::set<std::string> StepsTheReadmeLists() {
  std::ifstream readme(ZELVAR_README);
  std::set<std::string> usages;
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    if (line == "| step | what it does |") {
      inTable = true;
    } else if (inTable && line.rfind("| `", 0) == 0) {
      // The usage starts after the three characters "| `": in "| `quit` |" the closing backtick is
      // at 7, which leaves 4 characters from 3.
      const auto end = line.find('`', 3);
      usages.insert(line.substr(3, end - 3));
    } else if (inTable && line.rfind("|---", 0) != 0) {
      break;
    }
  }
  return usages;
}

TEST(ScriptSteps, TheReadmeListsEveryStepAsTheTableWritesItAndNoOther) {
  const std::set<std::string> listed = StepsTheReadmeLists();
  ASSERT_FALSE(listed.empty()) << "no table \"| step | what it does |\" in " << ZELVAR_README;
  std::set<std::string> table;
  for (const ScriptStepKind& kind : ScriptStepKinds()) table.emplace(kind.usage);
  for (const std::string& usage : table) EXPECT_TRUE(listed.count(usage)) << "missing from the README: " << usage;
  for (const std::string& usage : listed) EXPECT_TRUE(table.count(usage)) << "no such step: " << usage;
}

TEST(ScriptSteps, EveryVerbIsFoundAndNamesOneStep) {
  std::set<std::string_view> verbs;
  for (const ScriptStepKind& kind : ScriptStepKinds()) {
    EXPECT_TRUE(verbs.insert(kind.Verb()).second) << "twice: " << kind.Verb();
    // Compares addresses: the lookup must return the table's own entry, not a copy.
    EXPECT_EQ(FindScriptStep(kind.Verb()), &kind);
  }
  EXPECT_EQ(FindScriptStep("fly"), nullptr);
}

}  // namespace
}  // namespace Zelvar
