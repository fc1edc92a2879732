/*
 * Shows a verdict badge made of a coloured disc and a symbol, both created hidden in Awake. Show
 * needs those two, so it must come after Awake; it dresses and places them and activates the
 * object, which starts the listening in OnEnable. The next board change calls Hide, and OnDisable
 * stops the listening again.
 */
#include "board_view/verdict_tick_view.h"

#include "board_view/board_ui.h"
#include "board_view/square_template.h"
#include "runtime/scene.h"

namespace Chess::Game {

// Colours and fill are copied from the board's look here, so later changes to it don't reach this
// view.
VerdictTickView::VerdictTickView(BoardUI& board, float squareSize)
    : board_(board),
      correct_(board.Look().correctTickColour),
      wrong_(board.Look().wrongTickColour),
      squareSize_(squareSize),
      fill_(board.Look().tickFill) {}

void VerdictTickView::Awake() {
  Runtime::Scene& scene = GetScene();
  Runtime::SceneObject& badge = scene.CreateObject("Badge", &Object());
  badge_ = &badge.AddComponent<Runtime::SpriteRenderer>();
  badge_->sortingOrder = BoardLayers::tick;
  badge_->sprite = Runtime::Sprite{"board/tick_badge.svg", {squareSize_ * fill_, squareSize_ * fill_}};
  Runtime::SceneObject& symbol = scene.CreateObject("Symbol", &Object());
  symbol_ = &symbol.AddComponent<Runtime::SpriteRenderer>();
  symbol_->sortingOrder = BoardLayers::tick;
  // Badge and symbol share one sorting order, so this small depth step is what sets them apart.
  symbol.SetLocalPosition({0.0f, 0.0f, -0.01f});
  Object().SetActive(false);
}

// Listening only while shown.
void VerdictTickView::OnEnable() {
  // The handle doubles as the flag for being registered, which keeps a repeated enable from adding
  // a second listener.
  if (!boardChanged_) boardChanged_ = board_.onBoardChanged.Add([this] { Hide(); });
}

void VerdictTickView::OnDisable() {
  if (!boardChanged_) return;
  board_.onBoardChanged.Remove(boardChanged_);
  // Cleared so that the next OnEnable registers again.
  boardChanged_ = {};
}

void VerdictTickView::Show(bool isCorrect, WorldPoint position) {
  isCorrect_ = isCorrect;
  badge_->colour = isCorrect ? correct_ : wrong_;
  symbol_->sprite = Runtime::Sprite{isCorrect ? "board/tick_correct.svg" : "board/tick_wrong.svg",
                                    {squareSize_ * fill_, squareSize_ * fill_}};
  // Into the square's top-right corner, overlapping its edge a little as a badge does.
  const float offset = squareSize_ * (0.5f - fill_ * 0.3f);
  // With squareSize 1 and a fill of 0.4 the offset is 0.38; the badge reaches 0.2 further, to
  // 0.58, and so passes the square's edge by 0.08.
  Object().SetPosition({position.x + offset, position.y + offset, -0.5f});
  // Last, so the badge appears with its new colour, symbol and place already set.
  Object().SetActive(true);
}

void VerdictTickView::Hide() { Object().SetActive(false); }

}  // namespace Chess::Game
