#pragma once
#include <functional>
#include <optional>

#include "chess/board.h"
#include "runtime/scene.h"
#include "runtime/tween/tween_manager.h"
#include "ui/game_screen/game_screen_look.h"
#include "ui/game_screen/tries_sheet.h"
#include "view/board_presenter.h"
#include "view/hint_arrow.h"
#include "view/win_review.h"

namespace Kora {

// The Tries panel after a won puzzle: the game proves the tries off the frame thread while the
// panel says so, then lists them with the key's line; a tap on a try plays it and its refutation on
// the board, each with an arrow as a hint has. The tries are proven once per win and kept while the
// panel closes and opens again; a retry, another level or leaving the screen drops them. The board
// view is the scene's and the arrow the hint arrow among its children, found when the panel opens.
class TriesPanel {
 public:
  // Calls a step of a try's playing after a delay in seconds.
  using Later = std::function<void(float, std::function<void()>)>;

  TriesPanel(TriesSheetParts parts, const GameScreenLook& look, Runtime::TweenManager& tweens, Later later);

  // The game's review, once it exists.
  void Follow(Chess::Game::WinReview& review) { review_ = &review; }
  // Over the puzzle just won; nothing when none was.
  void Open(const Runtime::Scene& scene);
  void Close();
  // Once per frame: tries proven go to their rows.
  void Update();
  // The win is over: tries still being proven are dropped and the panel closes.
  void Forget();

  bool IsOpen() const { return open_; }
  bool Awaited() const { return review_ && review_->TriesPending(); }
  // The tries shown, once proven.
  const std::optional<Chess::Game::WinReview::Tries>& Shown() const { return tries_; }
  // The row of the try the board shows, or -1.
  int Playing() const { return playing_; }
  const TriesSheetParts& Parts() const { return parts_; }

  // Raised when the panel has closed by its button or the back key.
  std::function<void()> onClosed;

 private:
  void ShowRows();
  void Play(int row);
  void ShowArrow(Chess::Move move);
  void Fade(bool in);

  TriesSheetParts parts_;
  const GameScreenLook& look_;
  Runtime::TweenManager& tweens_;
  Later later_;
  Chess::Game::WinReview* review_ = nullptr;
  Chess::Game::BoardPresenter* board_ = nullptr;
  Chess::Game::HintArrow* arrow_ = nullptr;
  std::optional<Chess::Game::WinReview::Tries> tries_;
  bool open_ = false;
  int playing_ = -1;
  // Each tap starts a new playing; the steps of an older one find it stale and stop.
  int playingRun_ = 0;
  // The positions the board view slides the try and its refutation into; it keeps references while
  // it slides.
  Chess::Board start_;
  Chess::Board afterTry_;
  Chess::Board afterRefutation_;
};

}  // namespace Kora
