#include "script_runner.h"

#include <algorithm>
#include <cctype>

namespace Zelvar {
namespace {

using Runtime::InputEvent;
using Runtime::PointerButton;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// A wait that is over but for rounding counts as over.
constexpr float kTolerance = 1e-5f;
// A computer move takes a second of search at most; ten is a computer that never moves.
constexpr float kLongestComputerWait = 10.0f;
// A failed layout names this many of its faults.
constexpr std::size_t kFaultsShown = 12;

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, Runtime::Input& input, ScriptTarget& target)
    : steps_(std::move(steps)), input_(input), target_(target) {}

ScriptRunner::Status ScriptRunner::BeforeFrame(float frameSeconds) {
  if (!failure_.empty()) return Status::Failed;
  if (quit_) return Status::Quit;
  for (;;) {
    if (!frames_.empty()) {
      for (InputEvent& event : frames_.front()) input_.Push(std::move(event));
      frames_.pop_front();
      return Status::Running;
    }
    if (framesLeft_ > 0) {
      --framesLeft_;
      return Status::Running;
    }
    if (secondsLeft_ > kTolerance) {
      secondsLeft_ -= frameSeconds;
      return Status::Running;
    }
    if (waitingForComputer_) {
      if (target_.ComputerToMove()) {
        if (computerWaited_ >= kLongestComputerWait) {
          Fail(*waitingForComputer_, "the computer is still to move after 10 s");
          return Status::Failed;
        }
        computerWaited_ += frameSeconds;
        return Status::Running;
      }
      waitingForComputer_ = nullptr;
    }
    if (next_ >= steps_.size()) return Status::Finished;
    const ScriptStep& step = steps_[next_++];
    if (!Begin(step)) return Status::Failed;
    if (quit_) return Status::Quit;
  }
}

bool ScriptRunner::Fail(const ScriptStep& step, const std::string& seen) {
  failure_ = "script line " + std::to_string(step.line) + ": " + step.verb + (step.text.empty() ? "" : " " + step.text) +
             ": " + seen;
  return false;
}

std::optional<int> ScriptRunner::Square(const std::string& name) const {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') return std::nullopt;
  return (name[1] - '1') * 8 + (name[0] - 'a');
}

void ScriptRunner::Gesture(PointerButton button, ScreenPoint from, ScreenPoint to) {
  frames_.push_back({InputEvent::Moved(from), InputEvent::Down(button, from)});
  const ScreenPoint middle{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f};
  frames_.push_back({InputEvent::Moved(middle)});
  frames_.push_back({InputEvent::Moved(to)});
  frames_.push_back({InputEvent::Up(button, to)});
}

bool ScriptRunner::Begin(const ScriptStep& step) {
  const auto& words = step.words;
  const std::string& verb = step.verb;
  try {
    if (verb == "wait") {
      secondsLeft_ = std::stof(words[0]);
    } else if (verb == "wait-computer") {
      waitingForComputer_ = &step;
      computerWaited_ = 0.0f;
    } else if (verb == "frames") {
      framesLeft_ = std::stoi(words[0]);
    } else if (verb == "tap") {
      const ScreenPoint at{std::stof(words[0]), target_.ScreenSize().y - std::stof(words[1])};
      frames_.push_back({InputEvent::Moved(at), InputEvent::Down(PointerButton::Primary, at)});
      frames_.push_back({InputEvent::Up(PointerButton::Primary, at)});
    } else if (verb == "tap-square") {
      const auto square = Square(words[0]);
      if (!square) return Fail(step, "not a square name");
      const ScreenPoint at = target_.SquareOnScreen(*square);
      frames_.push_back({InputEvent::Moved(at), InputEvent::Down(PointerButton::Primary, at)});
      frames_.push_back({InputEvent::Up(PointerButton::Primary, at)});
    } else if (verb == "drag" || verb == "rdrag") {
      const auto from = Square(words[0]);
      const auto to = Square(words[1]);
      if (!from || !to) return Fail(step, "not a square name");
      Gesture(verb == "drag" ? PointerButton::Primary : PointerButton::Secondary, target_.SquareOnScreen(*from),
              target_.SquareOnScreen(*to));
    } else if (verb == "key") {
      const std::string key = Lower(step.text);
      frames_.push_back({InputEvent::KeyDown(key)});
      frames_.push_back({InputEvent::KeyUp(key)});
    } else if (verb == "press") {
      const auto at = target_.ButtonOnScreen(step.text);
      if (!at) {
        std::string seen = "no visible, interactable button of that name or label; the buttons:";
        for (const std::string& name : target_.VisibleButtons()) seen += " \"" + name + "\"";
        return Fail(step, seen);
      }
      frames_.push_back({InputEvent::Moved(*at), InputEvent::Down(PointerButton::Primary, *at)});
      frames_.push_back({InputEvent::Up(PointerButton::Primary, *at)});
    } else if (verb == "expect-text" || verb == "expect-text-in") {
      const bool scoped = verb == "expect-text-in";
      const std::string wanted = scoped ? step.text.substr(std::min(step.text.size(), words[0].size() + 1)) : step.text;
      const std::vector<std::string> texts = target_.VisibleTexts(scoped ? words[0] : std::string());
      const bool found = std::any_of(texts.begin(), texts.end(), [&wanted](const std::string& text) {
        return OneLine(text).find(wanted) != std::string::npos;
      });
      if (!found) {
        std::string seen = "not among the visible texts:";
        for (const std::string& text : texts) seen += " \"" + OneLine(text) + "\"";
        return Fail(step, seen);
      }
    } else if (verb == "expect-square") {
      const auto square = Square(words[0]);
      if (!square) return Fail(step, "not a square name");
      const char seen = target_.PieceOn(*square);
      if (words[1].size() != 1 || seen != words[1][0]) return Fail(step, std::string("saw ") + seen);
    } else if (verb == "expect-screen") {
      const std::string seen = target_.CurrentScreen();
      if (seen != words[0]) return Fail(step, "the screen is \"" + seen + "\"");
    } else if (verb == "screenshot") {
      // Taken once the coming frame is drawn.
      target_.RequestScreenshot(step.text);
      framesLeft_ = 1;
    } else if (verb == "resize") {
      const float width = std::stof(words[0]);
      const float height = std::stof(words[1]);
      if (width < 1.0f || height < 1.0f || width > 8192.0f || height > 8192.0f)
        return Fail(step, "a size takes whole pixels from 1 to 8192");
      target_.Resize({width, height});
      // The window takes its new size on the coming frame, and is laid out for it on the one after.
      framesLeft_ = 2;
    } else if (verb == "expect-layout") {
      const std::vector<std::string> problems = target_.LayoutProblems();
      if (!problems.empty()) {
        std::string seen = std::to_string(problems.size()) + " faults:";
        for (std::size_t i = 0; i < problems.size() && i < kFaultsShown; ++i) seen += " [" + problems[i] + "]";
        return Fail(step, seen);
      }
    } else if (verb == "show-no-internet") {
      if (!target_.ShowNoInternet()) return Fail(step, "there is no no-internet panel");
    } else if (verb == "minimise" || verb == "restore") {
      target_.SetMinimised(verb == "minimise");
    } else if (verb == "quit") {
      quit_ = true;
    }
  } catch (const std::logic_error&) {
    return Fail(step, "not a number");
  }
  return true;
}

}  // namespace Zelvar
