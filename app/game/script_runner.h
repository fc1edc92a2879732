#pragma once
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/input.h"
#include "script.h"

namespace Zelvar {

using Chess::Game::ScreenPoint;

// What a script looks at and acts on in the running game.
class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;
  virtual Runtime::Vec2 ScreenSize() const = 0;
  // The centre of a board square ("e4") on the screen.
  virtual ScreenPoint SquareOnScreen(int square) const = 0;
  // Those on the object named `under` or below it when one is named.
  virtual std::vector<std::string> VisibleTexts(std::string_view under = {}) const = 0;
  // The FEN letter of the piece on the displayed board's square, '-' when it is empty.
  virtual char PieceOn(int square) const = 0;
  // The same of the piece the board view draws there.
  virtual char PieceShownOn(int square) const = 0;
  virtual std::string CurrentScreen() const = 0;
  // The computer is to move: searching, or about to hand over its book move or stored reply.
  virtual bool ComputerToMove() const = 0;
  // The centre of the visible, interactable button with that object name or label, if there is one.
  virtual std::optional<ScreenPoint> ButtonOnScreen(std::string_view idOrLabel) const = 0;
  // The labels of the buttons a player could press now, for a failure message.
  virtual std::vector<std::string> VisibleButtons() const = 0;
  // Saves the frame about to be drawn.
  virtual void RequestScreenshot(const std::filesystem::path& file) = 0;
  // The window minimised or restored: the app going to the background or coming back.
  virtual void SetMinimised(bool minimised) = 0;
  // The window given another logical size, as a person drags its edge or turns a phone.
  virtual void Resize(Runtime::Vec2 size) = 0;
  // What is wrong with the layout as the next frame draws it: overlaps, clipped or shrunk texts.
  virtual std::vector<std::string> LayoutProblems() const = 0;
  // Opens the no-internet panel, as the connectivity check does on a phone that is offline; false
  // when there is none.
  virtual bool ShowNoInternet() = 0;
  // The centre of a visible canvas object of that name (a square of the editor's board, a piece
  // of its palette), if there is one.
  virtual std::optional<ScreenPoint> ObjectOnScreen(std::string_view name) const = 0;
  // Puts the text on the clipboard, as a person who copied it elsewhere.
  virtual void SetClipboardText(std::string text) = 0;
};

// Plays a script one frame at a time: gestures become input events spread over frames, waits
// consume frame time, expectations and screenshots take no time. What each step does is its row in
// the table of steps (script_steps.cpp), written with the operations below.
class ScriptRunner {
 public:
  enum class Status { Running, Finished, Quit, Failed };
  using Frame = std::vector<Runtime::InputEvent>;

  ScriptRunner(std::vector<ScriptStep> steps, Runtime::Input& input, ScriptTarget& target);

  // Before each frame, with the frame time the frame will advance by.
  Status BeforeFrame(float frameSeconds);
  // The one line that says which step failed and what was seen.
  const std::string& Failure() const { return failure_; }

  // What a step may do to the run.
  ScriptTarget& Target() { return target_; }
  // The input events of the next frame not yet given any.
  void Queue(Frame frame) { frames_.push_back(std::move(frame)); }
  void WaitSeconds(float seconds) { secondsLeft_ = seconds; }
  void WaitFrames(int frames) { framesLeft_ = frames; }
  // The next frame advances the game by that much more time at once: timed runs, delayed calls and
  // animations all jump, as a fixed clock set forward.
  void SkipTime(float seconds) { skippedSeconds_ += seconds; }
  // The time to add to the coming frame, once.
  float TakeSkippedTime() { return std::exchange(skippedSeconds_, 0.0f); }
  // Until the computer is no longer to move, ten seconds of frames at the most; then the step fails.
  void WaitForComputer(const ScriptStep& step);
  void Quit() { quit_ = true; }
  // Always false, for the step to return.
  bool Fail(const ScriptStep& step, const std::string& seen);

 private:
  // False when the step failed.
  bool Begin(const ScriptStep& step);

  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  float skippedSeconds_ = 0.0f;
  Runtime::Input& input_;
  ScriptTarget& target_;
  std::deque<Frame> frames_;
  float secondsLeft_ = 0.0f;
  int framesLeft_ = 0;
  // The wait-computer step under way, and the frame time it has waited.
  const ScriptStep* waitingForComputer_ = nullptr;
  float computerWaited_ = 0.0f;
  bool quit_ = false;
  std::string failure_;
};

}  // namespace Zelvar
