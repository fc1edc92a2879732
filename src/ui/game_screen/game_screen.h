#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "ui/game_screen/failure_explanation.h"
#include "ui/game_screen/game_screen_look.h"
#include "ui/game_screen/game_screen_parts.h"
#include "ui/game_screen/level_provenance.h"
#include "ui/game_screen/move_list_view.h"
#include "ui/game_screen/tries_panel.h"
#include "ui/screens/modal_panel.h"
#include "ui/screens/screen.h"
#include "view/currency_counter.h"
#include "view/game_controls.h"
#include "view/training_runs.h"
#include "view/game_screen_presenter.h"
#include "view/screen_navigator.h"
#include "view/win_review.h"
#include "view/wrong_move_why.h"

namespace Kora {

// The screen "game": the board's frame while a free game, a puzzle or the daily challenge is on. It
// holds no game state but its move counter; the game controller drives it through the presenter
// operations and the events of its controls, and its buttons call the controls. While the promotion choice
// is open it is a modal panel that ignores the back key: the choice closes only by choosing.
class GameScreen final : public Screen,
                         public Chess::Game::GameScreenPresenter,
                         public CurrencyCounter,
                         public ModalPanel {
 public:
  GameScreen(Runtime::TweenManager& tweens, GameScreenLook look, GameScreenParts parts, LevelProvenance provenance,
             Chess::Game::ScreenNavigator& navigator);

  // The first game screen created.
  static GameScreen* Instance;

  // The game the screen follows and whose controls its buttons call, and the answers to "Why?";
  // set once the game exists.
  void Follow(Chess::Game::GameControls& game, Chess::Game::WrongMoveWhy& why);
  // The review of a won puzzle: its tags under the win's message, and its Tries panel.
  void FollowReview(Chess::Game::WinReview& review);
  // During a run its line (the streak, the clock and the score) stands in the title.
  void FollowRuns(const Chess::Game::TrainingRuns& runs) { runs_ = &runs; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnShowing() override;
  void OnHiding() override;
  void Update() override;

  // The presenter, for the game controller.
  void setUpUI(std::optional<std::string> whatToMove, const std::string& title) override;
  void showMessage(Chess::Game::Colour colour, const std::string& message) override;
  void showMessage(const std::string& message) override { showMessage(negativeColor(), message); }
  void OpenPromotionSelect(bool open, bool showWhite) override;
  void showPopUp(std::string_view name) override { showPopUp(getPopUp(name)); }
  void showGraph() override;
  Chess::Game::Colour positiveColor() const override { return look_.colours.positive; }
  Chess::Game::Colour negativeColor() const override { return look_.colours.negative; }

  // The hint count, told by the currency manager on every change.
  void SetText(const std::string& text) override;

  // The promotion choice ignores the back key; the Tries panel closes by it.
  bool IsModalOpen() const override { return promotionOpen_ || tries_.IsOpen(); }
  void OnBackKey() override;

  const PopUpInfo* getPopUp(std::string_view name) const;
  // None hides every panel.
  void showPopUp(const PopUpInfo* info);
  void hidePopUp(const PopUpInfo& info);
  void popUpActivate(bool state, const PopUpInfo& info);
  void HideGraph();
  void OnStarsReward(int stars);
  void OnRetryPressed(int currentMate, int currentLevel);
  void MoveMade();
  void OnBookMarkPressed();

  // The move list's step, as its buttons and the arrow keys make it.
  void StepMoves(int delta) { moveList_.Step(delta); }

  bool PromotionOpen() const { return promotionOpen_; }
  const GameScreenParts& Parts() const { return parts_; }
  const GameScreenLook& Look() const { return look_; }
  const FailureExplanation& Why() const { return why_; }
  const TriesPanel& Tries() const { return tries_; }
  const MoveListView& MoveList() const { return moveList_; }

  int moves = 0;
  int movesRequire = 0;

 private:
  void Subscribe();
  void Unsubscribe();
  struct Action;
  // None for a name the screen has no action of.
  static const Action* FindAction(std::string_view name);
  // Each button of the look to its action; one log line for a button whose action is unknown.
  void BindButtons();
  // Shows `moves` and `movesRequire` in the counter of the current kind of game.
  void ShowCounter();
  // The stars banner waits above its place, the side-to-move banner in it, the message bar away.
  void ResetBanners();
  void SlideStarsIn();
  void ShowSavedStars(int stars);
  void ShowBookmarkTick();
  // A game that can still take a move: not won, failed, ended or waiting for a promotion choice.
  bool GameStillRunning() const;
  void SetPromotionInput(bool open);
  // "Why?" on the failure panel: asked only of a failed puzzle with no promotion choice open.
  void AskWhy();
  // What differs with the kind of game: the hint wallet, and a free game's side-to-move line.
  void ShowKindParts();
  void ShowSideToMove();
  void OnSolved();
  // The win's tags under its message; none hides the line.
  void ShowMessageDetail(const std::string& detail);
  // The Tries panel over the won puzzle, in the win panel's place.
  void OpenTries();
  void CloseTries();
  // The game has ended: won, failed (after any reply it waited for) or decided.
  bool GameEnded() const;
  void OnSolutionRevealed();

  GameScreenLook look_;
  GameScreenParts parts_;
  LevelProvenance provenance_;
  Chess::Game::ScreenNavigator& navigator_;
  Chess::Game::GameControls* game_ = nullptr;
  const Chess::Game::TrainingRuns* runs_ = nullptr;
  FailureExplanation why_{[this](const std::string& line) { showMessage(negativeColor(), line); }};
  Chess::Game::WinReview* review_ = nullptr;
  TriesPanel tries_;
  MoveListView moveList_;
  bool subscribed_ = false;
  bool promotionOpen_ = false;
  Platform::ListenerHandle humanMoveListener_;
  Platform::ListenerHandle retryListener_;
  Platform::ListenerHandle starsListener_;
  Platform::ListenerHandle solvedListener_;
  Platform::ListenerHandle solutionListener_;
};

}  // namespace Kora
