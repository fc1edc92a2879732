/*
 * Holds what each verb of a script does and the table that ties verb, word count and function
 * together. The parser finds a row by its verb and checks the words; the runner later calls the
 * row's function when the step's turn comes. That function looks up positions and texts in the
 * target at that moment, then queues input, sets a wait, acts on the target or compares what it
 * sees. A failed lookup or comparison goes through the runner's Fail, whose false result ends the
 * run.
 */
#include "script_steps.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "chess/board_representation.h"
#include "script_runner.h"

namespace Zelvar {
namespace {

using Runtime::InputEvent;
using Runtime::PointerButton;

// Works byte by byte; the unsigned char parameter matters because std::tolower is undefined for
// negative values other than EOF.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A label broken over several lines can then match a script's single line, and a failure message
// stays on one line.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// The position of each character in its list of names is its coordinate, counted from 0. Any other
// length or an unlisted character gives no square, which the callers report as a failed step.
std::optional<int> Square(const std::string& name) {
  using Chess::BoardRepresentation;
  if (name.size() != 2) return std::nullopt;
  const auto file = BoardRepresentation::fileNames.find(name[0]);
  const auto rank = BoardRepresentation::rankNames.find(name[1]);
  if (file == std::string_view::npos || rank == std::string_view::npos) return std::nullopt;
  return BoardRepresentation::IndexFromCoord(static_cast<int>(file), static_cast<int>(rank));
}

// Down in one frame, up in the next.
void Tap(ScriptRunner& run, ScreenPoint at) {
  // The move comes before the press so that the pointer is already in place when the button goes
  // down.
  run.Queue({InputEvent::Moved(at), InputEvent::Down(PointerButton::Primary, at)});
  run.Queue({InputEvent::Up(PointerButton::Primary, at)});
}

// Down on `from`, through the middle, up on `to`: one frame each.
void Drag(ScriptRunner& run, PointerButton button, ScreenPoint from, ScreenPoint to) {
  run.Queue({InputEvent::Moved(from), InputEvent::Down(button, from)});
  // A drag from x 100 to x 300 passes through x 200, so the game sees the pointer travel while the
  // button is held.
  run.Queue({InputEvent::Moved({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f})});
  run.Queue({InputEvent::Moved(to)});
  run.Queue({InputEvent::Up(button, to)});
}

bool Wait(ScriptRunner& run, const ScriptStep& step) {
  // Zero or a negative number is no wait at all: the next step begins in the same call.
  run.WaitSeconds(std::stof(step.words[0]));
  return true;
}

bool SkipTime(ScriptRunner& run, const ScriptStep& step) {
  run.SkipTime(std::stof(step.words[0]));
  // The jump takes effect in the coming frame, so the next step has to wait for it; an expectation
  // right after skip-time would otherwise look at the game before the jump.
  run.WaitFrames(1);
  return true;
}

bool Frames(ScriptRunner& run, const ScriptStep& step) {
  run.WaitFrames(std::stoi(step.words[0]));
  return true;
}

// Logical pixels from the top-left corner, as a screenshot shows them.
bool TapAt(ScriptRunner& run, const ScriptStep& step) {
  // Input positions count y upwards from the bottom: on a screen 800 high, a script's y of 100
  // becomes 700.
  Tap(run, {std::stof(step.words[0]), run.Target().ScreenSize().y - std::stof(step.words[1])});
  return true;
}

bool TapSquare(ScriptRunner& run, const ScriptStep& step) {
  const auto square = Square(step.words[0]);
  if (!square) return run.Fail(step, "not a square name");
  Tap(run, run.Target().SquareOnScreen(*square));
  return true;
}

// The button is a template argument because a table row holds a plain function pointer, which
// cannot carry a value of its own.
template <PointerButton button>
bool DragSquares(ScriptRunner& run, const ScriptStep& step) {
  const auto from = Square(step.words[0]);
  const auto to = Square(step.words[1]);
  if (!from || !to) return run.Fail(step, "not a square name");
  Drag(run, button, run.Target().SquareOnScreen(*from), run.Target().SquareOnScreen(*to));
  return true;
}

bool DragObjects(ScriptRunner& run, const ScriptStep& step) {
  const auto from = run.Target().ObjectOnScreen(step.words[0]);
  const auto to = run.Target().ObjectOnScreen(step.words[1]);
  // Names the object that was not found, or the first one when both are missing.
  if (!from || !to) return run.Fail(step, "no visible object named \"" + step.words[from ? 1 : 0] + "\"");
  Drag(run, PointerButton::Primary, *from, *to);
  return true;
}

bool Clipboard(ScriptRunner& run, const ScriptStep& step) {
  run.Target().SetClipboardText(step.text);
  return true;
}

// The name is lowercased, so "Escape" and "escape" send the same key. Press and release fall in
// separate frames, as with a tap.
bool Key(ScriptRunner& run, const ScriptStep& step) {
  const std::string key = Lower(step.text);
  run.Queue({InputEvent::KeyDown(key)});
  run.Queue({InputEvent::KeyUp(key)});
  return true;
}

bool Press(ScriptRunner& run, const ScriptStep& step) {
  // The place is looked up once, when the step begins, and both frames of the tap use it even if
  // the button moves meanwhile.
  const auto at = run.Target().ButtonOnScreen(step.text);
  if (!at) {
    std::string seen = "no visible, interactable button of that name or label; the buttons:";
    for (const std::string& name : run.Target().VisibleButtons()) seen += " \"" + name + "\"";
    return run.Fail(step, seen);
  }
  Tap(run, *at);
  return true;
}

// Some text among those visible (under the object `under` when one is named) contains `wanted`.
bool ExpectTextUnder(ScriptRunner& run, const ScriptStep& step, const std::string& under, const std::string& wanted) {
  const std::vector<std::string> texts = run.Target().VisibleTexts(under);
  const bool found = std::any_of(texts.begin(), texts.end(), [&wanted](const std::string& text) {
    // Part of a text is enough and case counts: "Level 1" is also found in "Level 10".
    return OneLine(text).find(wanted) != std::string::npos;
  });
  if (found) return true;
  std::string seen = "not among the visible texts:";
  for (const std::string& text : texts) seen += " \"" + OneLine(text) + "\"";
  return run.Fail(step, seen);
}

bool ExpectText(ScriptRunner& run, const ScriptStep& step) { return ExpectTextUnder(run, step, {}, step.text); }

bool ExpectTextIn(ScriptRunner& run, const ScriptStep& step) {
  const std::string& object = step.words[0];
  // Drops the object name and the one character after it: "Title Level 3" with the object "Title"
  // leaves "Level 3". The bound keeps substr from throwing past the end.
  return ExpectTextUnder(run, step, object, step.text.substr(std::min(step.text.size(), object.size() + 1)));
}

// The piece on a square of the game's board, or the one the board view draws there.
template <char (ScriptTarget::*pieceOn)(int) const>
bool ExpectSquare(ScriptRunner& run, const ScriptStep& step) {
  const auto square = Square(step.words[0]);
  if (!square) return run.Fail(step, "not a square name");
  const char seen = (run.Target().*pieceOn)(*square);
  // Case counts, since FEN writes white pieces in capitals and black ones in small letters; "-"
  // expects an empty square.
  if (step.words[1].size() != 1 || seen != step.words[1][0]) return run.Fail(step, std::string("saw ") + seen);
  return true;
}

bool ExpectScreen(ScriptRunner& run, const ScriptStep& step) {
  const std::string seen = run.Target().CurrentScreen();
  if (seen != step.words[0]) return run.Fail(step, "the screen is \"" + seen + "\"");
  return true;
}

// Taken once the coming frame is drawn.
bool Screenshot(ScriptRunner& run, const ScriptStep& step) {
  run.Target().RequestScreenshot(step.text);
  // Holds back the next step for the frame being captured, so a quit on the following line does
  // not come before it is drawn.
  run.WaitFrames(1);
  return true;
}

bool Quit(ScriptRunner& run, const ScriptStep&) {
  run.Quit();
  return true;
}

template <bool minimised>
bool Minimise(ScriptRunner& run, const ScriptStep&) {
  run.Target().SetMinimised(minimised);
  return true;
}

// The window takes its new size on the coming frame, and is laid out for it on the one after.
bool Resize(ScriptRunner& run, const ScriptStep& step) {
  const float width = std::stof(step.words[0]);
  const float height = std::stof(step.words[1]);
  // Checked before the target is touched, so a refused size leaves the window as it was.
  if (width < 1.0f || height < 1.0f || width > 8192.0f || height > 8192.0f)
    return run.Fail(step, "a size takes whole pixels from 1 to 8192");
  run.Target().Resize({width, height});
  // With both frames passed, an expect-layout on the next line judges the new size.
  run.WaitFrames(2);
  return true;
}

// A failed layout names this many of its faults.
constexpr std::size_t kFaultsShown = 12;

bool ExpectLayout(ScriptRunner& run, const ScriptStep& step) {
  const std::vector<std::string> problems = run.Target().LayoutProblems();
  if (problems.empty()) return true;
  // The count covers all faults even when the list is cut: 15 faults are announced as 15, with the
  // first 12 named.
  std::string seen = std::to_string(problems.size()) + " faults:";
  for (std::size_t i = 0; i < problems.size() && i < kFaultsShown; ++i) seen += " [" + problems[i] + "]";
  return run.Fail(step, seen);
}

bool ShowNoInternet(ScriptRunner& run, const ScriptStep& step) {
  // Fail runs only when the panel could not be shown, and its false becomes the step's result.
  return run.Target().ShowNoInternet() || run.Fail(step, "there is no no-internet panel");
}

bool WaitComputer(ScriptRunner& run, const ScriptStep& step) {
  // Succeeds at once; running out of time is reported later by the runner, which keeps the step
  // for that message.
  run.WaitForComputer(step);
  return true;
}

// A new step needs a function above and a row here. The verb is the usage up to its first space,
// or all of it when there is none, as in "quit". Verbs must differ, since the first match wins.
// The word kind must cover every word the function reads: the functions index step.words without
// checking, relying on the parser having refused lines with too few.
constexpr ScriptStepKind kSteps[] = {
    {"wait <s>", StepWords::One, Wait},
    {"frames <n>", StepWords::One, Frames},
    {"skip-time <s>", StepWords::One, SkipTime},
    {"tap <x> <y>", StepWords::Two, TapAt},
    {"tap-square <e2>", StepWords::One, TapSquare},
    {"drag <e2> <e4>", StepWords::Two, DragSquares<PointerButton::Primary>},
    {"rdrag <e2> <e4>", StepWords::Two, DragSquares<PointerButton::Secondary>},
    {"key <name>", StepWords::Text, Key},
    {"press <button name or label>", StepWords::Text, Press},
    {"expect-text <text>", StepWords::Text, ExpectText},
    {"expect-text-in <object name> <text>", StepWords::NameAndText, ExpectTextIn},
    {"expect-square <e4> <FEN letter or ->", StepWords::Two, ExpectSquare<&ScriptTarget::PieceOn>},
    {"expect-shown-square <e4> <FEN letter or ->", StepWords::Two, ExpectSquare<&ScriptTarget::PieceShownOn>},
    {"expect-screen <id>", StepWords::One, ExpectScreen},
    {"screenshot <file.png>", StepWords::One, Screenshot},
    {"quit", StepWords::None, Quit},
    {"minimise", StepWords::None, Minimise<true>},
    {"restore", StepWords::None, Minimise<false>},
    {"resize <w> <h>", StepWords::Two, Resize},
    {"expect-layout", StepWords::None, ExpectLayout},
    {"show-no-internet", StepWords::None, ShowNoInternet},
    {"wait-computer", StepWords::None, WaitComputer},
    {"drag-object <from object> <to object>", StepWords::Two, DragObjects},
    {"clipboard <text>", StepWords::Text, Clipboard},
};

}  // namespace

// The table has static storage, so the span and the row pointers kept in parsed steps stay valid
// for the whole run.
std::span<const ScriptStepKind> ScriptStepKinds() { return kSteps; }

// The whole verb must match, case included: "tap" does not find "tap-square".
const ScriptStepKind* FindScriptStep(std::string_view verb) {
  const auto kind = std::find_if(std::begin(kSteps), std::end(kSteps), [verb](const ScriptStepKind& k) { return k.Verb() == verb; });
  return kind == std::end(kSteps) ? nullptr : kind;
}

}  // namespace Zelvar
