/*
 * Turns script text into a list of steps the runner can play. Each line is trimmed, split into
 * verb and words, matched against the table of steps and checked for its word count. The first bad
 * line throws, so no step of a faulty script is ever returned.
 */
#include "script.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "chess/text.h"
#include "script_steps.h"

namespace Zelvar {
namespace {

// Whether `count` words fit, and how the error names what the step takes.
bool Fits(StepWords words, int count) {
  switch (words) {
    case StepWords::None: return count == 0;
    case StepWords::One: return count == 1;
    case StepWords::Two: return count == 2;
    case StepWords::Text: return count >= 1;
    case StepWords::NameAndText: return count >= 2;
  }
  return false;
}

std::string Takes(StepWords words) {
  switch (words) {
    case StepWords::None: return "no values";
    case StepWords::One: return "1 value";
    case StepWords::Two: return "2 values";
    case StepWords::Text: return "a text";
    case StepWords::NameAndText: return "an object name and a text";
  }
  return {};
}

}  // namespace

std::vector<ScriptStep> ParseScript(const std::string& source) {
  std::vector<ScriptStep> steps;
  std::istringstream lines(source);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    // Skipped lines count too, so the number in a message matches the line in the file.
    ++number;
    const std::string line(Chess::Text::Trim(raw));
    if (line.empty() || line[0] == '#') continue;
    ScriptStep step;
    step.line = number;
    std::istringstream words(line);
    words >> step.verb;
    for (std::string word; words >> word;) step.words.push_back(word);
    // The words lose their spacing but the text keeps it: "press New  Game" gives the words "New"
    // and "Game", and the text "New  Game" with both spaces.
    const auto gap = line.find_first_of(" \t");
    step.text = gap == std::string::npos ? "" : std::string(Chess::Text::Trim(std::string_view(line).substr(gap)));
    const ScriptStepKind* kind = step.kind = FindScriptStep(step.verb);
    if (!kind)
      throw std::invalid_argument("script line " + std::to_string(number) + ": unknown step \"" + step.verb + "\"");
    // Only the count is checked here; a word that should be a number is converted when its step
    // begins.
    if (!Fits(kind->words, static_cast<int>(step.words.size())))
      throw std::invalid_argument("script line " + std::to_string(number) + ": " + step.verb + " takes " +
                                  Takes(kind->words));
    steps.push_back(std::move(step));
  }
  return steps;
}

std::vector<ScriptStep> LoadScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::invalid_argument("the script " + file.string() + " cannot be read");
  std::ostringstream source;
  source << in.rdbuf();
  return ParseScript(source.str());
}

}  // namespace Zelvar
