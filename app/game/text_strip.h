#pragma once
#include <optional>
#include <string>

#include "runtime/scene_object.h"
#include "runtime/text_label.h"
#include "strip_look.h"
#include "view/currency_counter.h"
#include "view/game_screen_presenter.h"

namespace Chess::Game {
class GameManager;
}

namespace Zelvar {

// The game screen until the real one exists: a plain strip of text above the board with the title,
// the side to move and the move counter, the latest message, the open panel or promotion choice,
// the hint count, and a line naming the desktop keys that stand in for the buttons.
class TextStrip final : public Runtime::Component,
                        public Chess::Game::GameScreenPresenter,
                        public Kora::CurrencyCounter {
 public:
  explicit TextStrip(StripLook look) : look_(std::move(look)) {}

  // The controller whose move counter the strip shows; set once it exists.
  void Follow(const Chess::Game::GameManager& game) { game_ = &game; }

  bool PromotionOpen() const { return promotionOpen_; }
  const StripLook& Look() const { return look_; }

  void Awake() override;
  void Update() override;

  void setUpUI(std::optional<std::string> whatToMove, const std::string& title) override;
  void showMessage(Chess::Game::Colour colour, const std::string& message) override;
  void showMessage(const std::string& message) override { showMessage(negativeColor(), message); }
  void OpenPromotionSelect(bool open, bool showWhite) override;
  void showPopUp(std::string_view name) override;
  void showGraph() override {}
  Chess::Game::Colour positiveColor() const override { return look_.positive; }
  Chess::Game::Colour negativeColor() const override { return look_.negative; }
  // The hint counter; it may be told before the strip is in the scene.
  void SetText(const std::string& text) override { hints_ = text; }

 private:
  Runtime::TextLabel& Line(const char* name, float topPixels, float heightPixels, float size, bool bold);
  std::string StatusText() const;

  StripLook look_;
  const Chess::Game::GameManager* game_ = nullptr;
  std::optional<std::string> whatToMove_;
  bool promotionOpen_ = false;
  std::string hints_;
  Runtime::TextLabel* title_ = nullptr;
  Runtime::TextLabel* status_ = nullptr;
  Runtime::TextLabel* message_ = nullptr;
  Runtime::TextLabel* panel_ = nullptr;
  Runtime::TextLabel* keys_ = nullptr;
  Runtime::TextLabel* hintCount_ = nullptr;
};

}  // namespace Zelvar
