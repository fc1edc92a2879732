/*
 * Shows the state of the game as lines of text laid out from the top of the view. Awake makes the
 * labels, and setUpUI, showMessage, OpenPromotionSelect, showPopUp and Update write through the
 * stored pointers, so they must come after it. Update rebuilds the status and the hint count each
 * frame, while the title, message and panel change only when the presenter methods are called.
 */
#include "text_strip.h"

#include <algorithm>

#include "puzzle/game/game_manager.h"
#include "runtime/scene.h"

namespace Zelvar {
namespace {

// The strip is laid out on the reference canvas, 960 pixels high, and scales with the screen.
constexpr float referenceHeight = 960.0f;

constexpr const char* keysLine = "H hint   R retry   P replay   S skip   N next   U undo   B bookmark";

}  // namespace

Runtime::TextLabel& TextStrip::Line(const char* name, float topPixels, float heightPixels, float size, bool bold) {
  const Runtime::Camera& camera = GetScene().MainCamera();
  const float unitsPerPixel = 2.0f * Runtime::Camera::halfHeight / referenceHeight;
  Runtime::SceneObject& line = GetScene().CreateObject(name, &Object());
  // The label is placed by its centre: for the title, top 12 and height 44 give a point 34 pixels
  // below the top edge.
  line.SetLocalPosition({0.0f, Runtime::Camera::halfHeight - (topPixels + heightPixels * 0.5f) * unitsPerPixel, 0.0f});
  auto& label = line.AddComponent<Runtime::TextLabel>();
  // The margin is taken off twice, once for each side.
  label.box = {2.0f * camera.HalfWidth() - 2.0f * look_.margin * unitsPerPixel, heightPixels * unitsPerPixel};
  label.style = {size * unitsPerPixel, bold, look_.text};
  label.sortingOrder = 10;
  return label;
}

void TextStrip::Awake() {
  title_ = &Line("Title", 12, 44, look_.titleSize, true);
  status_ = &Line("Status", 58, 30, look_.bodySize, false);
  status_->style.colour = look_.secondary;
  message_ = &Line("Message", 90, 62, look_.bodySize, true);
  panel_ = &Line("Panel", referenceHeight - 150, 56, look_.bodySize, false);
  keys_ = &Line("Keys", referenceHeight - 70, 40, look_.captionSize, false);
  keys_->style.colour = look_.secondary;
  keys_->text = keysLine;
  // Has the same top as the title, so its text is set to the right of the box.
  hintCount_ = &Line("Hints", 12, 30, look_.captionSize, false);
  hintCount_->alignment = Runtime::Alignment::TopRight;
  hintCount_->style.colour = look_.secondary;
}

void TextStrip::Update() {
  status_->text = StatusText();
  hintCount_->text = hints_.empty() ? "" : "Hints " + hints_;
}

std::string TextStrip::StatusText() const {
  // Without a title no game has been set up, so there is nothing to report.
  if (!game_ || title_->text.empty()) return "";
  const Chess::Board& board = game_->board;
  // A text given to setUpUI wins over the side to move.
  std::string text = whatToMove_ ? *whatToMove_ : (board.WhiteToMove ? "White to Move" : "Black to Move");
  if (game_->currentSelectedGame == Chess::Game::Game_ID::Normal_Play) {
    // A finished game has no side to move; its message says how it ended.
    if (game_->gameResult != Chess::Game::GameManager::Result::Playing) text.clear();
    // plyCount counts half moves: 0 and 1 show move 1, 2 and 3 show move 2.
    text += (text.empty() ? "Move " : "   Move ") + std::to_string(board.plyCount / 2 + 1);
  } else {
    const int moves = game_->mateMoveCount + 1;
    // Capped at the total once the last move is played: with mateMoveCount 2 and moveCounter 3, it
    // shows "Move 3 of 3".
    text += "   Move " + std::to_string(std::min(game_->moveCounter + 1, moves)) + " of " + std::to_string(moves);
  }
  return text;
}

void TextStrip::setUpUI(std::optional<std::string> whatToMove, const std::string& title) {
  whatToMove_ = std::move(whatToMove);
  title_->text = title;
  message_->text.clear();
}

void TextStrip::showMessage(Chess::Game::Colour colour, const std::string& message) {
  message_->text = message;
  message_->style.colour = colour;
}

void TextStrip::OpenPromotionSelect(bool open, bool) {
  promotionOpen_ = open;
  panel_->text = open ? "Promote to:  1 queen   2 rook   3 bishop   4 knight" : "";
}

// Other names empty the panel line, which the promotion choice also writes to.
void TextStrip::showPopUp(std::string_view name) {
  if (name == "MateAfterGameWin" || name == "ChallengeAfterWin")
    panel_->text = "Solved:  N next   P replay";
  else if (name == "MateAfterGameOver")
    panel_->text = "Failed:  R retry   S skip   H hint";
  else
    panel_->text.clear();
}

}  // namespace Zelvar
