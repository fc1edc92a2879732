#pragma once
#include "game_scene.h"
#include "runtime/scene.h"
#include "script_runner.h"

namespace Zelvar {

// What a play script sees of the running game scene, and the screenshot it asks for.
class SceneProbe final : public ScriptTarget {
 public:
  SceneProbe(const Runtime::Scene& scene, const GameScene& game) : scene_(scene), game_(game) {}

  Runtime::Vec2 ScreenSize() const override { return scene_.MainCamera().ScreenSize(); }
  ScreenPoint SquareOnScreen(int square) const override;
  std::vector<std::string> VisibleTexts() const override;
  char PieceOn(int square) const override;
  std::string CurrentScreen() const override { return game_.Screens().Current(); }
  bool ComputerToMove() const override { return game_.ComputerToMove(); }
  // The screens bring buttons; until then there are none to press.
  std::optional<ScreenPoint> ButtonOnScreen(std::string_view) const override { return std::nullopt; }
  void RequestScreenshot(const std::filesystem::path& file) override { screenshot_ = file; }

  // The screenshot asked for since the last call, if any.
  std::optional<std::filesystem::path> TakeScreenshotRequest() { return std::exchange(screenshot_, std::nullopt); }

 private:
  const Runtime::Scene& scene_;
  const GameScene& game_;
  std::optional<std::filesystem::path> screenshot_;
};

}  // namespace Zelvar
