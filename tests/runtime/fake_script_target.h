#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script_runner.h"

namespace Zelvar {

// A 100×200 screen whose square n lies at (n, 2n), whose board holds one white pawn on e4, whose
// second text is on the object "Message" and whose one button is "Retry".
class FakeGame final : public ScriptTarget {
 public:
  Runtime::Vec2 ScreenSize() const override { return {100, 200}; }
  ScreenPoint SquareOnScreen(int square) const override {
    return {static_cast<float>(square), static_cast<float>(2 * square)};
  }
  std::vector<std::string> VisibleTexts(std::string_view under) const override {
    return under.empty() ? texts : under == "Message" ? std::vector<std::string>{texts[1]} : std::vector<std::string>{};
  }
  char PieceOn(int square) const override { return square == 28 ? 'P' : '-'; }
  char PieceShownOn(int square) const override { return PieceOn(square); }
  std::string CurrentScreen() const override { return "game"; }
  bool ComputerToMove() const override { return computerFrames > 0 && computerFrames--; }
  // One button, "Retry", at (30, 40).
  std::optional<ScreenPoint> ButtonOnScreen(std::string_view label) const override {
    return label == "Retry" ? std::optional(ScreenPoint{30, 40}) : std::nullopt;
  }
  std::vector<std::string> VisibleButtons() const override { return {"Retry"}; }
  void RequestScreenshot(const std::filesystem::path& file) override { screenshots.push_back(file.string()); }
  void SetMinimised(bool minimised) override { minimisedStates.push_back(minimised); }
  void Resize(Runtime::Vec2 size) override { sizes.push_back(size); }
  std::vector<std::string> LayoutProblems() const override { return problems; }
  bool ShowNoInternet() override { return noInternetPanels-- > 0; }
  // One object, "Palette", at (10, 20), beside the squares' objects "Square<index>" where the squares are.
  std::optional<ScreenPoint> ObjectOnScreen(std::string_view name) const override {
    if (name == "Palette") return ScreenPoint{10, 20};
    if (name.starts_with("Square")) return SquareOnScreen(std::stoi(std::string(name.substr(6))));
    return std::nullopt;
  }
  void SetClipboardText(std::string text) override { clipboard = std::move(text); }

  std::vector<std::string> texts{"Mate in 2", "InCorrect\nMove"};
  std::string clipboard;
  std::vector<Runtime::Vec2> sizes;
  std::vector<std::string> problems;
  int noInternetPanels = 1;
  std::vector<std::string> screenshots;
  std::vector<bool> minimisedStates;
  // The computer moves once it has been asked this many times more.
  mutable int computerFrames = 0;
};

}  // namespace Zelvar
