#pragma once
#include "game_scene.h"
#include "runtime/canvas/layout_audit.h"
#include "runtime/scene.h"
#include "runtime/sdl/display.h"
#include "script_runner.h"

namespace Zelvar {

// What a play script sees of the running game scene, and the screenshot it asks for. Texts and
// buttons count when a player could see them: active, not faded out, on the screen.
class SceneProbe final : public ScriptTarget {
 public:
  SceneProbe(Runtime::Scene& scene, const GameScene& game, Runtime::Display& display,
             Runtime::Ui::TextMeasure& measure)
      : scene_(scene), game_(game), display_(display), measure_(measure) {}

  Runtime::Vec2 ScreenSize() const override { return scene_.MainCamera().ScreenSize(); }
  ScreenPoint SquareOnScreen(int square) const override;
  // The board's labels and the canvases' texts; under an object, that object's canvas texts.
  std::vector<std::string> VisibleTexts(std::string_view under) const override;
  char PieceOn(int square) const override;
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
  void Resize(Runtime::Vec2 size) override { display_.Resize(size); }
  // The canvases' widgets and, while the game screen shows, the board drawn under them.
  std::vector<std::string> LayoutProblems() const override;
  bool ShowNoInternet() override;

  // The screenshot asked for since the last call, if any.
  std::optional<std::filesystem::path> TakeScreenshotRequest() { return std::exchange(screenshot_, std::nullopt); }

 private:
  Runtime::Scene& scene_;
  const GameScene& game_;
  Runtime::Display& display_;
  Runtime::Ui::TextMeasure& measure_;
  std::optional<std::filesystem::path> screenshot_;
};

}  // namespace Zelvar
