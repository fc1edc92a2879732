#pragma once
#include <functional>

#include "game_scene.h"
#include "runtime/canvas/layout_audit.h"
#include "runtime/scene.h"
#include "script_runner.h"

namespace Zelvar {

// What a play script sees of the running game scene, and the screenshot it asks for. Texts and
// buttons count when a player could see them: active, not faded out, on the screen.
class SceneProbe final : public ScriptTarget {
 public:
  // What the window gives a run that draws: a way to resize it, and the painter's measure of texts
  // for the layout audit. A test's scene that is never drawn has neither.
  struct Window {
    std::function<void(Runtime::Vec2)> resize;
    Runtime::Ui::TextMeasure* measure = nullptr;
  };

  SceneProbe(Runtime::Scene& scene, const GameScene& game, Window window)
      : scene_(scene), game_(game), window_(std::move(window)) {}
  SceneProbe(Runtime::Scene& scene, const GameScene& game) : SceneProbe(scene, game, Window{}) {}

  Runtime::Vec2 ScreenSize() const override { return scene_.MainCamera().ScreenSize(); }
  ScreenPoint SquareOnScreen(int square) const override;
  // The board's labels and the canvases' texts; under an object, that object's canvas texts.
  std::vector<std::string> VisibleTexts(std::string_view under) const override;
  char PieceOn(int square) const override;
  char PieceShownOn(int square) const override;
  std::string CurrentScreen() const override { return game_.Ui().Screens().CurrentScreenId(); }
  bool ComputerToMove() const override { return game_.ComputerToMove(); }
  // A button that takes input and is the one a tap on its centre reaches, found by its object's
  // name or by a text on it.
  std::optional<ScreenPoint> ButtonOnScreen(std::string_view idOrLabel) const override;
  std::vector<std::string> VisibleButtons() const override;
  void RequestScreenshot(const std::filesystem::path& file) override { screenshot_ = file; }
  // What the event pump does on the window's minimise and restore events, which a headless run
  // never gets.
  void SetMinimised(bool minimised) override { scene_.AppPaused(minimised); }
  void Resize(Runtime::Vec2 size) override {
    if (window_.resize) window_.resize(size);
  }
  // The canvases' widgets and, while the game screen shows, the board drawn under them.
  std::vector<std::string> LayoutProblems() const override;
  bool ShowNoInternet() override;
  std::optional<ScreenPoint> ObjectOnScreen(std::string_view name) const override;
  void SetClipboardText(std::string text) override { game_.Clipboard().SetText(std::move(text)); }

  // The screenshot asked for since the last call, if any.
  std::optional<std::filesystem::path> TakeScreenshotRequest() { return std::exchange(screenshot_, std::nullopt); }

 private:
  Runtime::Scene& scene_;
  const GameScene& game_;
  Window window_;
  std::optional<std::filesystem::path> screenshot_;
};

}  // namespace Zelvar
