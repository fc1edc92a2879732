#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Zelvar {

struct ScriptStepKind;

// One line of a play script: its verb and the words after it, with the line number for messages.
struct ScriptStep {
  int line = 0;
  // The step its verb names.
  const ScriptStepKind* kind = nullptr;
  std::string verb;
  std::vector<std::string> words;
  // The rest of the line after the verb, for steps that take free text.
  std::string text;
};

// Reads a script: one step per line, blank lines and lines starting with "#" skipped. Throws
// std::invalid_argument naming the line for an unknown verb or wrong arguments.
std::vector<ScriptStep> ParseScript(const std::string& source);
std::vector<ScriptStep> LoadScript(const std::filesystem::path& file);

}  // namespace Zelvar
