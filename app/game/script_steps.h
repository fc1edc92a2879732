#pragma once
#include <span>
#include <string_view>

#include "script.h"

namespace Zelvar {

class ScriptRunner;

// What follows a step's verb on its line.
enum class StepWords { None, One, Two, Text, NameAndText };

// One step a script may take: its line as the README's table of steps writes it (the verb, then
// its words in angle brackets), the words it takes, and what it does when its turn comes (false
// when it failed; the runner then holds the one line that says why).
struct ScriptStepKind {
  std::string_view usage;
  StepWords words;
  bool (*begin)(ScriptRunner& run, const ScriptStep& step);

  constexpr std::string_view Verb() const { return usage.substr(0, usage.find(' ')); }
};

// Every step, in the order the README lists them.
std::span<const ScriptStepKind> ScriptStepKinds();
// None for a verb no step has.
const ScriptStepKind* FindScriptStep(std::string_view verb);

}  // namespace Zelvar
