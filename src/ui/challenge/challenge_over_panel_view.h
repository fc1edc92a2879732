#pragma once
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/component.h"
#include "runtime/tween/tween_manager.h"
#include "ui/challenge/challenge_look.h"
#include "ui/screens/modal_panel.h"
#include "view/challenge_calendar.h"
#include "view/challenge_over_panel.h"
#include "view/game_choice.h"

namespace Kora {

// The "played today" panel: a full-canvas dimmed panel with a card that slides up from below the
// screen when the daily button finds today's challenge played. "Yes" opens the calendar, "More" the
// puzzle groups, and from there on the game plays puzzles: the challenge just played set the game
// to challenges, and a group started straight from its entry must not be judged as one. The card's
// close button, a tap on the dim around it and the back key put it away and leave the screen
// behind as it was.
class ChallengeOverPanelView final : public Runtime::Component,
                                     public Chess::Game::ChallengeOverPanel,
                                     public ModalPanel {
 public:
  struct Parts {
    Runtime::Ui::RectTransform* panel = nullptr;
    // The panel's: deaf from the moment it starts to go.
    Runtime::Ui::CanvasGroup* group = nullptr;
    Runtime::Ui::Button* yes = nullptr;
    Runtime::Ui::Button* more = nullptr;
    Runtime::Ui::Button* close = nullptr;
    // The dim around the card.
    Runtime::Ui::Button* outside = nullptr;
  };

  ChallengeOverPanelView(Runtime::TweenManager& tweens, Parts parts, ChallengeLook::Motion motion);

  // The daily challenge whose OnYesPressed and OnMorePressed the buttons call, and the game they
  // set the kind of, once they exist.
  void Follow(Chess::Game::ChallengeCalendar& daily, Chess::Game::GameChoice& game) {
    daily_ = &daily;
    game_ = &game;
  }

  void MoveOutOfView() override;
  void SlideIn() override;
  void SlideOut() override;
  // The player puts it away: it slides back down, taking no more taps on its way.
  void Close();

  bool IsModalOpen() const override;
  void OnBackKey() override { Close(); }
  void OnDestroy() override;

  const Parts& GetParts() const { return parts_; }

 private:
  float OutOfView() const;
  void SetTakesInput(bool state);

  Runtime::TweenManager& tweens_;
  Parts parts_;
  ChallengeLook::Motion motion_;
  Chess::Game::ChallengeCalendar* daily_ = nullptr;
  Chess::Game::GameChoice* game_ = nullptr;
};

}  // namespace Kora
