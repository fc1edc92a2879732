#include "script.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Zelvar {
namespace {

// How many words each verb takes; -1 = free text of at least one word, -2 of at least two.
const std::map<std::string, int>& Arity() {
  static const std::map<std::string, int> arity{
      {"wait", 1},         {"wait-computer", 0}, {"frames", 1},        {"tap", 2},           {"tap-square", 1}, {"drag", 2},
      {"rdrag", 2},        {"key", -1},          {"press", -1},        {"expect-text", -1}, {"expect-text-in", -2},
      {"expect-square", 2}, {"expect-screen", 1}, {"screenshot", 1},   {"quit", 0},
      {"minimise", 0},     {"restore", 0},       {"resize", 2},        {"expect-layout", 0}, {"show-no-internet", 0}};
  return arity;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<ScriptStep> ParseScript(const std::string& source) {
  std::vector<ScriptStep> steps;
  std::istringstream lines(source);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    ScriptStep step;
    step.line = number;
    std::istringstream words(line);
    words >> step.verb;
    for (std::string word; words >> word;) step.words.push_back(word);
    const auto gap = line.find_first_of(" \t");
    step.text = gap == std::string::npos ? "" : Trim(line.substr(gap));
    const auto arity = Arity().find(step.verb);
    if (arity == Arity().end())
      throw std::invalid_argument("script line " + std::to_string(number) + ": unknown step \"" + step.verb + "\"");
    const int count = static_cast<int>(step.words.size());
    const bool fits = arity->second < 0 ? count >= -arity->second : count == arity->second;
    if (!fits)
      throw std::invalid_argument("script line " + std::to_string(number) + ": " + step.verb + " takes " +
                                  (arity->second == -2   ? std::string("an object name and a text")
                                   : arity->second < 0 ? std::string("a text")
                                                       : std::to_string(arity->second) + " values"));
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
